#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/display_list.h"
#include "engine/input_event.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/scheduler.h"
#include "engine/storage.h"
#include "engine/view.h"

namespace engine {

class Control;
class InputArea;

// Screens are nodes that also answer the system requests.
class Screen : public Node {
  public:
    using Node::Node;
    // The back button (Escape, the phone's back key).
    virtual void back_requested() {}
    // The game may stop without a leave: the window is closing, or the page
    // is hidden and may be killed there. Saves what leaving would save.
    virtual void keep_progress() {}
    // A physical keyboard, where there is one.
    virtual void key_input(const KeyEvent&) {}
    virtual void text_input(const TextEvent&) {}
    // A change to another screen that waited for what it needs was given up
    // (App::drop_held_screen): what was disabled for it plays again.
    virtual void change_dropped() {}
    // What shows where nothing is drawn.
    virtual Color clear_color() const { return neutral::white; }
    // Places the controls for the screen's shape; runs when the screen is
    // built and again whenever the view changes.
    virtual void layout(const View&) {}
};

// Runs one screen tree: the frame, input dispatch, waits, screen changes and
// the requests to the platform. One instance per game, so tests can run many.
class App {
  public:
    using ScreenBuilder = std::function<std::unique_ptr<Screen>(const std::string& name)>;
    static constexpr double kFixedStep = 1.0 / 60.0;
    // The view before a backend tells the real one: the portrait phone
    // that the scenario tests play on.
    static constexpr float kWidth = 540;
    static constexpr float kHeight = 960;

    App(Platform& platform, Storage& storage);
    ~App();

    Platform& platform() { return platform_; }
    Storage& storage() { return storage_; }
    Scheduler& scheduler() { return scheduler_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    const View& view() const { return view_; }
    // The system's wish for less motion: tweens and drifts end at once.
    bool reduced_motion() const { return reduced_motion_; }
    void set_reduced_motion(bool on) { reduced_motion_ = on; }
    // A new shape of the screen: the screen lays itself out again and open
    // popups centre themselves on it.
    void set_view(const View& view);

    void set_screen_builder(ScreenBuilder builder) { builder_ = std::move(builder); }
    // Both take effect after the current frame (or at once between frames).
    void change_screen(const std::string& name);
    void reload_screen();
    Screen* screen() const { return screen_.get(); }
    const std::string& screen_name() const { return screen_name_; }
    // Builds the pending screen now; for the first screen and for tests.
    void apply_pending_screen();
    // Asked before each screen is built: false holds the change (the page
    // fetches a puzzle's data when it is first opened) until
    // release_held_screen() asks again, or drop_held_screen() gives it up.
    // A held change asks for no frames; a new change replaces it.
    void set_screen_gate(std::function<bool(const std::string&)> gate) { gate_ = std::move(gate); }
    void release_held_screen();
    void drop_held_screen();
    bool screen_held() const { return screen_held_; }

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    void print(const std::string& line) { platform_.print_line(line); }
    void open_url(const std::string& url) { platform_.open_url(url); }

    void push_input(InputEvent event) { input_queue_.push_back(std::move(event)); }
    // An event of a known kind built in its place in the queue, which spares
    // the variant a move (and GCC 12 its false alarm about that move).
    template <class Event, class... Args>
    void push_input_as(Args&&... args) {
        input_queue_.emplace_back(std::in_place_type<Event>, std::forward<Args>(args)...);
    }
    // One frame: input, due waits, per-frame update, fixed-rate updates, and
    // then the screen change asked for during it.
    void frame(double dt);
    void draw(Canvas& canvas) const;
    // Draws the frame, unless it would come out exactly as the last one this
    // drew (or `force`): true when it drew. A window that shows only what
    // this drew can then skip presenting an unchanged frame.
    // With `partial`, only the areas whose pixels change are drawn again (see
    // Canvas::damage_areas), the rest staying as the canvas has them.
    bool draw_if_changed(Canvas& canvas, bool force = false, bool partial = false);
    // Frames that draw_if_changed() drew.
    std::uint64_t frames_drawn() const { return frames_drawn_; }
    double time() const { return time_; }
    std::uint64_t frame_count() const { return frames_; }
    Vec2 pointer_position() const { return pointer_; }

    // Live members of a collection, in tree order.
    const std::vector<Node*>& collection(const std::string& name);
    // True while something moves or waits for the next frame.
    bool wants_frames() const;
    double next_wait_due() const { return scheduler_.next_due(); }

    // True while input is dispatched or the per-frame passes run: nodes are
    // held by the walk then, and may leave only through queue_free().
    bool walking() const { return walking_ > 0; }

    // Bookkeeping from nodes.
    // A change of the tree moves nodes too (a new parent, a new place).
    void tree_changed() {
        ++tree_version_;
        ++geometry_version_;
    }
    // A node shown or hidden: only what is drawn changes.
    void visibility_changed() { ++visibility_version_; }
    // A node found it has no per-frame work: the walks' lists can shrink.
    void frame_work_dropped() { frame_work_.stale = true; }
    // A position or scale changed somewhere: kept placements are stale.
    void geometry_changed() { ++geometry_version_; }
    std::uint64_t geometry_version() const { return geometry_version_; }
    // The nodes of a name, in tree order; the index is kept with the tree.
    const std::vector<Node*>& named(std::string_view name) const;
    void queue_free(Node& node);
    void node_leaving(Node& node);

  private:
    void dispatch(const InputEvent& event);
    void dispatch_pointer(const PointerEvent& e);
    void dispatch_touch(const TouchEvent& e);
    void update_hover(Vec2 p);
    // What input can reach, in tree order: one walk after each change of the
    // tree, none while it stays as it is.
    struct InputTargets {
        std::uint64_t version = 0;
        std::vector<Node*> globals;
        std::vector<Control*> controls;  // those that stop input
        std::vector<InputArea*> areas;
        std::vector<Node*> all;
    };
    const InputTargets& input_targets();
    // Where each shown target takes a point: kept until the tree, a
    // position, a size, a visibility or the camera changes, so that a tap
    // tests rectangles instead of walking up the tree for each target.
    struct HitIndex {
        std::uint64_t tree = 0;
        std::uint64_t geometry = 0;
        std::uint64_t visibility = 0;
        Camera camera;
        std::uint64_t builds = 0;  // moves with each rebuild
        struct ControlHit {
            Control* control;
            int layer;
            bool everywhere;
            Rect rect;
            std::size_t clips_begin;  // into clips: the clipping containers around it
            std::size_t clips_end;
        };
        std::vector<ControlHit> controls;
        std::vector<Rect> clips;
        std::vector<std::pair<Rect, InputArea*>> areas;
    };
    const HitIndex& hit_index();
    std::vector<Control*> controls_at(Vec2 p);
    std::vector<InputArea*> areas_at(Vec2 p);
    // Whether hovered_ is what areas_at(p) gives now.
    bool hovers_at(Vec2 p);
    void refresh_draw_order() const;
    // The per-frame or the fixed-rate walk over the nodes that have work in it.
    void run_frame_work(bool physics, double dt);
    void refresh_frame_work();
    void free_queued();

    Platform& platform_;
    Storage& storage_;
    Scheduler scheduler_;
    Camera camera_;
    View view_;
    bool reduced_motion_ = false;
    ScreenBuilder builder_;
    std::unique_ptr<Screen> screen_;
    std::string screen_name_;
    std::string pending_screen_;
    std::function<bool(const std::string&)> gate_;
    bool screen_held_ = false;
    bool quitting_ = false;
    std::deque<InputEvent> input_queue_;
    double time_ = 0;
    double physics_acc_ = 0;
    std::uint64_t frames_ = 0;
    Vec2 pointer_;
    std::uint64_t tree_version_ = 1;
    std::uint64_t geometry_version_ = 1;
    std::uint64_t visibility_version_ = 1;
    // The nodes that process and the ones that run the fixed-rate update, in
    // tree order: rebuilt after a change of the tree, or once nodes dropped out.
    struct FrameWork {
        std::uint64_t version = 0;
        bool stale = false;
        std::vector<Node*> process;
        std::vector<Node*> physics;
    };
    FrameWork frame_work_;
    struct NameIndex {
        std::uint64_t version = 0;
        std::unordered_map<std::string_view, std::vector<Node*>> nodes;
    };
    mutable NameIndex names_;
    struct CachedCollection {
        std::uint64_t version = 0;
        std::vector<Node*> nodes;
    };
    std::map<std::string, CachedCollection, std::less<>> collections_;
    std::vector<Node*> free_queue_;
    Control* captured_ = nullptr;
    std::set<int> touches_taken_;
    std::vector<InputArea*> hovered_;
    // Where hovered_ was found and on which build of the hit index: a
    // pointer event at the same point over the same index finds the same
    // areas (a press and its release mostly do). Dropped whenever hovered_
    // changes otherwise.
    struct HoverKey {
        bool valid = false;
        Vec2 at;
        std::uint64_t build = 0;
    } hover_key_;
    int settle_frames_ = 0;
    int walking_ = 0;
    InputTargets targets_;
    HitIndex hits_;
    // The draw order, kept until the tree changes.
    struct DrawEntry {
        Node* node;
        int clipper;  // index into clippers, or -1
        int layer;
        int picture;  // the kept picture it is drawn in (Node::kept_picture), or 0
    };
    struct Clipper {
        const Control* control;
        int parent;  // the clipper around it, or -1
    };
    struct DrawOrder {
        std::uint64_t version = 0;
        std::uint64_t visibility = 0;
        std::vector<DrawEntry> entries;
        std::vector<Clipper> clippers;
    };
    mutable DrawOrder order_;
    mutable std::vector<Rect> clip_rects_;
    DisplayList last_frame_;
    DisplayList next_frame_;
    std::uint64_t frames_drawn_ = 0;
};

}  // namespace engine
