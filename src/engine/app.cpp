/*
 * Drives one screen tree through its frames. frame() hands queued input to the nodes, runs due
 * waits, then the per-frame and fixed-rate passes; only after these does it free queued nodes and
 * swap in a pending screen, so a walk keeps the nodes it holds. Lookups over the tree (input
 * targets, hit rectangles, names, collections, work lists, draw order) are caches stamped with
 * version counters: a change moves a counter, and the next reader rebuilds. draw_if_changed()
 * records a frame first and leaves the canvas alone when it equals the last one drawn.
 */
#include "engine/app.h"

#include <algorithm>

#include "engine/clip_guard.h"
#include "engine/control.h"
#include "engine/debug_check.h"
#include "engine/input_area.h"
#include "engine/popup.h"

namespace engine {

namespace {
// Marks a walk for as long as it lives. It counts depth instead of setting a flag, so an inner
// walk that ends does not end the outer one; a copy would count down twice, hence none is allowed.
struct Walking {
    explicit Walking(int& depth) : depth_(depth) { ++depth_; }
    ~Walking() { --depth_; }
    Walking(const Walking&) = delete;
    Walking& operator=(const Walking&) = delete;
    int& depth_;
};

// Frames to keep running after anything happened, so that the per-frame
// passes that follow an input settle and get drawn before the loop sleeps.
constexpr int kSettleFrames = 4;
// After a stall the steps past this count are dropped, not caught up, so slow physics cannot make
// each frame longer than the one before.
constexpr int kMaxPhysicsStepsPerFrame = 8;

// Parent before children, siblings in order: this is the tree order that the cached lists below
// keep.
template <class F>
void walk(Node& n, F&& f) {
    f(n);
    for (std::size_t i = 0; i < n.child_count(); ++i)
        walk(n.child(i), f);
}

bool any_wants_frames(const Node& n) {
    if (n.wants_frames()) return true;
    for (const auto& c : n.children()) {
        if (any_wants_frames(*c)) return true;
    }
    return false;
}
}  // namespace

App::App(Platform& platform, Storage& storage) : platform_(platform), storage_(storage) {}

// Members die in reverse order of declaration, so the tree would otherwise outlive hovered_ and
// free_queue_, which node_leaving() touches. Resetting it here ends it while they still exist.
App::~App() {
    captured_ = nullptr;
    hovered_.clear();
    hover_key_.valid = false;
    screen_.reset();
}

// The view is stored even with no screen, for the one built later. Popups are centred after the
// layout, and tree_changed() then makes every cache keyed on the tree rebuild.
void App::set_view(const View& view) {
    if (view == view_) return;
    view_ = view;
    settle_frames_ = kSettleFrames;
    if (!screen_) return;
    screen_->layout(view_);
    walk(*screen_, [](Node& n) {
        if (auto* p = dynamic_cast<Popup*>(&n); p && p->is_visible_in_tree()) p->centre();
    });
    tree_changed();
}

// Only notes the name; a second call before the change replaces the first. Clearing the hold makes
// the gate be asked about the new name.
void App::change_screen(const std::string& name) {
    pending_screen_ = name;
    screen_held_ = false;
}

void App::reload_screen() {
    change_screen(screen_name_);
}

void App::release_held_screen() {
    if (!screen_held_) return;
    screen_held_ = false;
    apply_pending_screen();
}

// The name must go along with the hold, or the next frame would take it for a fresh request and
// ask the gate again.
void App::drop_held_screen() {
    if (!screen_held_) return;
    screen_held_ = false;
    pending_screen_.clear();
    if (screen_) screen_->change_dropped();
}

void App::apply_pending_screen() {
    if (pending_screen_.empty() || !builder_ || screen_held_) return;
    // A refused name stays in pending_screen_. The hold keeps later frames from asking again until
    // release_held_screen() lifts it.
    if (gate_ && !gate_(pending_screen_)) {
        screen_held_ = true;
        return;
    }
    // Taken out before the builder runs, so a change_screen() made while the new tree is being
    // built stays pending instead of being wiped.
    std::string name = std::move(pending_screen_);
    pending_screen_.clear();
    captured_ = nullptr;
    hovered_.clear();
    hover_key_.valid = false;
    touches_taken_.clear();
    // The old tree goes whole, and its waits with it, before the new one exists.
    screen_.reset();
    collections_.clear();
    free_queue_.clear();
    camera_ = Camera{};
    screen_name_ = name;
    screen_ = builder_(name);
    settle_frames_ = kSettleFrames;
    if (screen_) {
        screen_->enter_tree(this);
        tree_changed();
    }
}

void App::queue_free(Node& node) {
    if (std::find(free_queue_.begin(), free_queue_.end(), &node) == free_queue_.end()) {
        free_queue_.push_back(&node);
    }
}

// Drops the raw pointers that input and the free queue hold to this node. The hover key goes too,
// since hovered_ may no longer match what was found at that point.
void App::node_leaving(Node& node) {
    if (captured_ == &node) captured_ = nullptr;
    std::erase(hovered_, static_cast<InputArea*>(nullptr));
    std::erase_if(hovered_, [&](InputArea* a) { return static_cast<Node*>(a) == &node; });
    hover_key_.valid = false;
    std::erase(free_queue_, &node);
}

void App::free_queued() {
    // The queue is read afresh each round and its entry popped before the removal, because
    // node_leaving() can erase further entries while a node is taken out.
    while (!free_queue_.empty()) {
        Node* n = free_queue_.back();
        free_queue_.pop_back();
        if (n->parent()) n->parent()->remove_child(*n);  // destroyed here
    }
}

// The list is rebuilt in place on the first call after a tree change, so a caller that changes the
// tree while iterating should copy it. A new entry has version 0 and tree_version_ starts at 1, so
// the first call builds it.
const std::vector<Node*>& App::collection(const std::string& name) {
    auto& c = collections_[name];
    if (c.version != tree_version_) {
        c.nodes.clear();
        if (screen_) {
            walk(*screen_, [&](Node& n) {
                if (n.in_collection(name)) c.nodes.push_back(&n);
            });
        }
        c.version = tree_version_;
    }
    return c.nodes;
}

const std::vector<Node*>& App::named(std::string_view name) const {
    if (names_.version != tree_version_) {
        // Keys are the nodes' own names, which cannot change without a
        // change of the tree.
        names_.nodes.clear();
        if (screen_) {
            walk(*screen_, [&](Node& n) {
                if (!n.name().empty()) names_.nodes[n.name()].push_back(&n);
            });
        }
        names_.version = tree_version_;
    }
    static const std::vector<Node*> none;
    auto it = names_.nodes.find(name);
    return it == names_.nodes.end() ? none : it->second;
}

// Scheduled waits are not counted here: the loop learns of them from next_wait_due(). A held
// screen change does not count either, so the loop can sleep while it waits.
bool App::wants_frames() const {
    if (!input_queue_.empty() || settle_frames_ > 0 || captured_ || !touches_taken_.empty() ||
        (!pending_screen_.empty() && !screen_held_)) {
        return true;
    }
    return screen_ && any_wants_frames(*screen_);
}

void App::frame(double dt) {
    if (!screen_) apply_pending_screen();
    time_ += dt;
    ++frames_;
    if (!input_queue_.empty()) settle_frames_ = kSettleFrames;
    // Once an event asks to quit, the ones behind it are not dispatched.
    while (!input_queue_.empty() && !quitting_) {
        InputEvent e = std::move(input_queue_.front());
        input_queue_.pop_front();
        Walking w(walking_);
        dispatch(e);
    }
    std::size_t waits_before = scheduler_.size();
    // Waits run outside Walking, so walking() is false for them, unlike for input handlers and the
    // passes below.
    scheduler_.run_due(time_);
    if (scheduler_.size() != waits_before) settle_frames_ = kSettleFrames;
    {
        Walking w(walking_);
        if (screen_) run_frame_work(false, dt);
        physics_acc_ += dt;
        int steps = 0;
        // The small tolerance lets a step run when rounding leaves the sum just short of it. The
        // sum is drained even past the limit: a frame of 0.5 s owes 30 steps, runs 8 and forgets
        // 22.
        while (physics_acc_ >= kFixedStep - 1e-9) {
            physics_acc_ -= kFixedStep;
            if (steps++ < kMaxPhysicsStepsPerFrame && screen_) run_frame_work(true, kFixedStep);
        }
    }
    // Nodes leave only now, with both walks over, as the lists they iterate hold raw pointers.
    free_queued();
    // An input sets 4 and its own frame takes that to 3, so three more frames follow. The
    // countdown precedes the screen change so that a new screen starts with all 4.
    if (settle_frames_ > 0) --settle_frames_;
    if (!pending_screen_.empty()) apply_pending_screen();
}

void App::refresh_frame_work() {
    if (frame_work_.version == tree_version_ && !frame_work_.stale) return;
    frame_work_.process.clear();
    frame_work_.physics.clear();
    if (screen_) {
        walk(*screen_, [&](Node& n) {
            if (n.processes_) frame_work_.process.push_back(&n);
            if (n.physics_processes_) frame_work_.physics.push_back(&n);
        });
    }
    frame_work_.version = tree_version_;
    frame_work_.stale = false;
}

void App::run_frame_work(bool physics, double dt) {
    refresh_frame_work();
    const std::vector<Node*>* list = physics ? &frame_work_.physics : &frame_work_.process;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Node* n = (*list)[i];
        const std::uint64_t before = tree_version_;
        if (physics) {
            n->physics_process(dt);
        } else {
            n->process(dt);
        }
        // A node that merely gives up its work marks the lists stale without moving the version.
        // They are then left alone until the next refresh, so the index stays right.
        if (tree_version_ == before) continue;
        // Nodes only join the tree during a walk (they leave after it), so
        // the walk goes on after this node in the new tree order, as a walk
        // of the tree itself would.
        refresh_frame_work();
        list = physics ? &frame_work_.physics : &frame_work_.process;
        // Finds the current node's new index, and the loop steps on from there. If B of A, B, C
        // adds a node, it runs in this pass when it lands after B, and waits for the next when it
        // lands before.
        auto at = std::find(list->begin(), list->end(), n);
        i = at == list->end() ? list->size() : static_cast<std::size_t>(at - list->begin());
    }
}

void App::dispatch(const InputEvent& event) {
    if (const auto* p = std::get_if<PointerEvent>(&event)) {
        dispatch_pointer(*p);
    } else if (const auto* t = std::get_if<TouchEvent>(&event)) {
        dispatch_touch(*t);
    } else if (std::holds_alternative<BackRequest>(event)) {
        if (screen_) screen_->back_requested();
    } else if (std::holds_alternative<CloseRequest>(event)) {
        // Progress is saved before the quit flag is set, while the screen is still up.
        if (screen_) screen_->keep_progress();
        quit();
    } else if (const auto* k = std::get_if<KeyEvent>(&event)) {
        if (screen_) screen_->key_input(*k);
    } else if (const auto* x = std::get_if<TextEvent>(&event)) {
        if (screen_) screen_->text_input(*x);
    }
}

// Filters and global_input() are read only while building, so a change to them reaches input once
// tree_version_ moves.
const App::InputTargets& App::input_targets() {
    if (targets_.version == tree_version_) return targets_;
    targets_.globals.clear();
    targets_.controls.clear();
    targets_.areas.clear();
    targets_.all.clear();
    if (screen_) {
        walk(*screen_, [&](Node& n) {
            targets_.all.push_back(&n);
            if (n.global_input()) targets_.globals.push_back(&n);
            if (auto* c = n.as_control(); c && c->filter() == Control::Filter::Stop) {
                targets_.controls.push_back(c);
            } else if (auto* a = n.as_input_area()) {
                targets_.areas.push_back(a);
            }
        });
    }
    targets_.version = tree_version_;
    return targets_;
}

const App::HitIndex& App::hit_index() {
    const InputTargets& targets = input_targets();
    if (hits_.tree == tree_version_ && hits_.geometry == geometry_version_ &&
        hits_.visibility == visibility_version_ && hits_.camera == camera_) {
        return hits_;
    }
    hits_.controls.clear();
    hits_.clips.clear();
    hits_.areas.clear();
    // What Control::hit() and InputArea::hit() test, taken once.
    for (Control* c : targets.controls) {
        if (!c->is_visible_in_tree()) continue;
        // Each control owns the range clips_begin to clips_end of the shared clips list. The start
        // is taken before its containers are added and the end after; a control that covers the
        // screen keeps an empty range and skips the rectangle tests.
        HitIndex::ControlHit h{c, c->layer(), c->covers_screen(), {}, hits_.clips.size(), 0};
        if (!h.everywhere) {
            h.rect = c->screen_rect();
            for (const Node* n = c->parent(); n; n = n->parent()) {
                const Control* k = n->as_control();
                if (k && k->clips_children()) hits_.clips.push_back(k->screen_rect());
            }
        }
        h.clips_end = hits_.clips.size();
        hits_.controls.push_back(h);
    }
    for (InputArea* a : targets.areas) {
        if (a->is_visible_in_tree()) hits_.areas.emplace_back(a->screen_map(a->local_rect()), a);
    }
    hits_.tree = tree_version_;
    hits_.geometry = geometry_version_;
    hits_.visibility = visibility_version_;
    hits_.camera = camera_;
    // The hover key compares this count, so one number stands for tree, geometry, visibility and
    // camera together.
    ++hits_.builds;
    return hits_;
}

// Controls that can take a pointer event at a point, topmost first: higher
// layers first, and within a layer the one drawn last.
std::vector<Control*> App::controls_at(Vec2 p) {
    const HitIndex& hits = hit_index();
    std::vector<std::pair<int, Control*>> found;
    for (const HitIndex::ControlHit& h : hits.controls) {
        if (!h.everywhere) {
            if (!h.rect.contains(p)) continue;
            bool inside = true;
            for (std::size_t k = h.clips_begin; k < h.clips_end && inside; ++k)
                inside = hits.clips[k].contains(p);
            if (!inside) continue;
        }
        found.emplace_back(h.layer, h.control);
    }
    // Sorted upward by layer, then read backwards. Found as A on layer 0, B on 1, C on 0, they
    // sort to A, C, B and come out as B, C, A.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Control*> out;
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<InputArea*> App::areas_at(Vec2 p) {
    std::vector<InputArea*> out;
    for (const auto& [rect, area] : hit_index().areas) {
        if (rect.contains(p)) out.push_back(area);
    }
    return out;
}

void App::dispatch_pointer(const PointerEvent& e) {
    if (!screen_) return;
    pointer_ = e.position;
    // A copy: a handler may change the tree, and with it the lists.
    std::vector<Node*> globals = input_targets().globals;
    for (Node* n : globals)
        n->input(e);
    if (!screen_) return;

    update_hover(e.position);
    bool taken = false;
    if (captured_) {
        Control* c = captured_;
        // Capture ends before the handler runs, hence the local copy. The captured control gets
        // the event wherever the pointer is, and its answer is ignored: the event counts as taken.
        if (e.kind == PointerEvent::Kind::Release) captured_ = nullptr;
        c->gui_input(e);
        taken = true;
    } else {
        // A control that returns false lets the event through to the one beneath it.
        for (Control* c : controls_at(e.position)) {
            if (c->gui_input(e)) {
                if (e.kind == PointerEvent::Kind::Press && c->holds_pointer()) captured_ = c;
                taken = true;
                break;
            }
        }
    }
    if (taken) return;
    const bool as_hovered = hovers_at(e.position);
    // The handlers above may have changed the tree or moved things, so hovered_ is reused only if
    // it still holds. It is copied because a handler may alter it during the loop.
    for (InputArea* a : as_hovered ? std::vector<InputArea*>(hovered_) : areas_at(e.position)) {
        if (a->is_inside_tree()) a->on_input.emit(e);
    }
}

bool App::hovers_at(Vec2 p) {
    // hit_index() is called first because it may rebuild and so move the count that the key is
    // compared with.
    const std::uint64_t build = hit_index().builds;
    return hover_key_.valid && hover_key_.build == build && hover_key_.at == p;
}

void App::update_hover(Vec2 p) {
    // The same areas as last time: none entered, none left.
    if (hovers_at(p)) return;
    std::vector<InputArea*> now = areas_at(p);
    hover_key_ = {true, p, hits_.builds};
    std::vector<InputArea*> left;
    for (InputArea* a : hovered_) {
        if (std::find(now.begin(), now.end(), a) == now.end()) left.push_back(a);
    }
    std::vector<InputArea*> entered;
    for (InputArea* a : now) {
        if (std::find(hovered_.begin(), hovered_.end(), a) == hovered_.end()) entered.push_back(a);
    }
    // The new set is in place before any signal goes out, so handlers that lead back here see the
    // current state. Exits are told before entries.
    hovered_ = now;
    for (InputArea* a : left)
        a->on_exited.emit();
    for (InputArea* a : entered)
        a->on_entered.emit();
}

void App::dispatch_touch(const TouchEvent& e) {
    if (!screen_) return;
    std::vector<Node*> globals = input_targets().globals;
    for (Node* n : globals)
        n->input(e);
    bool taken;
    if (e.kind == TouchEvent::Kind::Press) {
        // A finger's press decides for its whole gesture. One that lands on a control stays
        // withheld from unhandled_touch() even after sliding off, until its release forgets the
        // index.
        taken = !controls_at(e.position).empty();
        if (taken) touches_taken_.insert(e.index);
    } else {
        taken = touches_taken_.count(e.index) > 0;
        if (e.kind == TouchEvent::Kind::Release) touches_taken_.erase(e.index);
    }
    if (taken) return;
    std::vector<Node*> all = input_targets().all;
    for (Node* n : all)
        n->unhandled_touch(e);
}

void App::refresh_draw_order() const {
    if (order_.version == tree_version_ && order_.visibility == visibility_version_) return;
    order_.entries.clear();
    order_.clippers.clear();
    // Visible nodes in tree order, each with the nearest container that
    // clips it; then ordered by layer, keeping tree order within a layer.
    std::function<void(Node&, int, int)> visit = [&](Node& n, int clipper, int picture) {
        if (!n.visible()) return;
        if (n.kept_picture() > 0) picture = n.kept_picture();
        order_.entries.push_back({&n, clipper, n.layer(), picture});
        int inner = clipper;
        if (const Control* c = n.as_control(); c && c->clips_children()) {
            // A parent is pushed before the clippers inside it, so its index is always the smaller
            // one.
            order_.clippers.push_back({c, clipper});
            inner = static_cast<int>(order_.clippers.size()) - 1;
        }
        for (std::size_t i = 0; i < n.child_count(); ++i)
            visit(n.child(i), inner, picture);
    };
    if (screen_) visit(*screen_, -1, 0);
    std::stable_sort(order_.entries.begin(), order_.entries.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.layer < b.layer; });
    order_.version = tree_version_;
    order_.visibility = visibility_version_;
}

void App::draw(Canvas& target) const {
#ifdef NDEBUG
    Canvas& canvas = target;
#else
    // Counts the clips, to name the node whose draw leaves them unbalanced.
    ClipGuard canvas(target);
#endif
    if (!screen_) {
        canvas.clear(neutral::white);
        return;
    }
    canvas.clear(screen_->clear_color());
    refresh_draw_order();
    // Each clipping container's view this frame, narrowed by the containers
    // around it, nearest first.
    clip_rects_.resize(order_.clippers.size());
    // Worked out on each draw, because the cached order does not follow movement. The result
    // already includes all the outer containers, so one push_clip() per node is enough.
    for (std::size_t i = 0; i < order_.clippers.size(); ++i) {
        Rect r = order_.clippers[i].control->screen_rect();
        for (int k = static_cast<int>(i); k >= 0; k = order_.clippers[k].parent)
            r = r.intersect(order_.clippers[k].control->screen_rect());
        clip_rects_[i] = r;
    }
    int picture = 0;
    for (const DrawEntry& e : order_.entries) {
        // Neighbouring entries of one picture share a single start and end; 0 means drawn outside
        // any picture.
        if (e.picture != picture) {
            if (picture != 0) canvas.picture_ends();
            if (e.picture != 0) canvas.picture_starts(e.picture);
            picture = e.picture;
        }
        if (e.clipper >= 0) canvas.push_clip(clip_rects_[e.clipper]);
#ifndef NDEBUG
        int depth = canvas.depth();
#endif
        e.node->draw(canvas, e.node->screen_transform());
        ENGINE_CHECK(canvas.depth() == depth, "a node's draw left push_clip() without pop_clip()");
        if (e.clipper >= 0) canvas.pop_clip();
    }
    if (picture != 0) canvas.picture_ends();
}

bool App::draw_if_changed(Canvas& canvas, bool force, bool partial) {
    next_frame_.start(canvas);
    draw(next_frame_);
    if (!force && next_frame_ == last_frame_) return false;
    std::optional<std::vector<Rect>> areas;
    // A popup's backdrop that the canvas would keep is drawn whole once.
    auto backdrop = next_frame_.backdrop_key();
    const bool keep_backdrop = backdrop && canvas.wants_backdrop(*backdrop);
    // Partial drawing needs an earlier frame to compare with. If either the damage or its areas
    // cannot be given, areas stays empty and the whole frame is replayed.
    if (partial && !force && !keep_backdrop && last_frame_.size() > 0) {
        if (auto damage = next_frame_.damage_since(last_frame_))
            areas = canvas.damage_areas(*damage);
    }
    if (areas) {
        next_frame_.replay(canvas, *areas, &last_frame_);
    } else {
        next_frame_.replay(canvas, &last_frame_);
    }
    // Swapped only after a real draw, so last_frame_ remains what the canvas shows; a skipped
    // frame is simply recorded over next time.
    std::swap(next_frame_, last_frame_);
    ++frames_drawn_;
    return true;
}

}  // namespace engine
