#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/input_event.h"

namespace engine {

class App;
class AudioPlayer;
class Control;
class InputArea;

// Where a node lands on the screen: its origin and its scale, with the tint
// and opacity composed from its ancestors.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    Color tint;
    float opacity = 1;

    Vec2 map(Vec2 local) const { return origin + local * scale; }
    Rect map(Rect local) const {
        Vec2 p = map(Vec2{local.x, local.y});
        return {p.x, p.y, local.w * scale.x, local.h * scale.y};
    }
    Vec2 unmap(Vec2 screen) const {
        return {(screen.x - origin.x) / scale.x, (screen.y - origin.y) / scale.y};
    }
    // The colour to draw with: own colour, node tint, and opacity (a white
    // tint and full opacity, the most common, change nothing).
    Color paint(Color c) const {
        if (tint != Color{}) c = c.modulate(tint);
        return opacity == 1 ? c : c.with_alpha(opacity);
    }
};

// A node of the screen tree. It owns its children, keeps them in a fixed
// order, and composes position, scale, tint and opacity with its parent's.
// The world layer (0) is seen through the camera; higher layers are drawn on
// top of it in screen coordinates (interface, then popups).
class Node {
  public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t child_count() const { return children_.size(); }
    Node& child(std::size_t i) const { return *children_[i]; }
    Node& add_child(std::unique_ptr<Node> child);
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(add_child(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::unique_ptr<Node> remove_child(Node& child);
    // Destroys the node after the current frame; safe from its own handlers.
    void queue_free();

    // First descendant of that name, depth first in tree order.
    Node* find(std::string_view name) const;
    template <class T>
    T* find_as(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }

    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    bool is_visible_in_tree() const;

    Vec2 position() const { return position_; }
    void set_position(Vec2 p);
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s);
    Color tint() const { return tint_; }
    void set_tint(Color c) { tint_ = c; }
    float opacity() const { return opacity_; }
    void set_opacity(float o) { opacity_ = o; }

    // Own layer if set, otherwise the parent's; 0 at the root.
    int layer() const;
    void set_layer(int layer);

    // Nodes of one picture (`id` > 0, taken by all below them), drawn one
    // after another, are drawn as one, which a canvas that keeps pixels may
    // keep and copy while its drawing stays the same (Canvas::picture_starts).
    // For many small shapes that seldom change.
    int kept_picture() const { return kept_picture_; }
    void set_kept_picture(int id);

    // Canvas position and scale, before the camera.
    Vec2 global_position() const;
    Vec2 global_scale() const;
    // Screen placement, after the camera for nodes of the world layer.
    Transform screen_transform() const;
    // Where its origin lands on the screen and at what scale: the place
    // part of screen_transform(), without the walk for tint and opacity.
    Transform screen_place() const;
    // A local rectangle on the screen: screen_transform().map(local), without
    // the tint and opacity, from the placement kept since the last move.
    Rect screen_map(Rect local) const;

    App* app() const { return app_; }
    bool is_inside_tree() const { return app_ != nullptr; }

    // Named collections ("ITEMS", "ENEMIES" ...): membership is a mark on the
    // node; the app lists the live members in tree order.
    void add_to_collection(std::string_view collection);
    bool in_collection(std::string_view collection) const;

    // Runs `then` after `seconds` of game time, unless this node is destroyed
    // or leaves the tree first. Needs the node to be in the tree.
    void wait(double seconds, std::function<void()> then);

    // Global input: sees every pointer and touch event first, consumes none.
    void set_global_input(bool on);
    bool global_input() const { return global_input_; }

    // What the app asks of every node after each change of the tree: a
    // virtual call where a dynamic_cast would walk the class hierarchy.
    virtual Control* as_control() { return nullptr; }
    virtual const Control* as_control() const { return nullptr; }
    virtual InputArea* as_input_area() { return nullptr; }
    virtual AudioPlayer* as_audio_player() { return nullptr; }

    virtual void draw(Canvas& canvas, const Transform& t) const;
    virtual void input(const PointerEvent&) {}
    virtual void input(const TouchEvent&) {}
    // Touch events that no control took.
    virtual void unhandled_touch(const TouchEvent&) {}
    // Nodes that animate ask for frames; an idle tree lets the window sleep.
    virtual bool wants_frames() const { return false; }

  protected:
    // Called once the node and its subtree have entered a live tree, children
    // before their parent: components start before the screen that holds them.
    virtual void ready() {}
    // The per-frame and the fixed-rate update. A node that does not override
    // one drops out of that walk after its first run, so that a frame costs
    // what the nodes with work to do cost; an override must not call these.
    virtual void process(double);
    virtual void physics_process(double);
    virtual void exit_tree() {}

    // Tells the app that the tree's shape, order or reach changed.
    void mark_changed() const;

  private:
    friend class App;
    void enter_tree(App* app);
    void leave_tree();
    // Brings the kept canvas placement up to date with the app's geometry.
    void place() const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    App* app_ = nullptr;
    bool visible_ = true;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Color tint_;
    float opacity_ = 1;
    int layer_ = -1;
    int kept_picture_ = 0;
    bool global_input_ = false;
    bool ready_done_ = false;
    // Cleared by the default process() and physics_process(): the node has
    // nothing to do in that walk.
    bool processes_ = true;
    bool physics_processes_ = true;
    std::vector<std::string> collections_;
    // The canvas placement as of the app's geometry version placed_ (0: none
    // kept): hit tests ask for it many times between two moves.
    mutable std::uint64_t placed_ = 0;
    mutable Vec2 placed_position_;
    mutable Vec2 placed_scale_{1, 1};
    mutable int placed_layer_ = 0;  // a change of layer changes the tree
};

}  // namespace engine
