/*
 * Runs the life of a tree node and works out where it lands. Entering hands the app pointer down
 * the subtree and calls ready() on the way back up; leaving or destroying a node cancels its waits
 * and tells the app. Setters here report only real changes, as a change of tree, geometry or
 * visibility. Placement is composed from the root down and kept under the app's geometry version,
 * while tint and opacity are multiplied afresh on each request.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/debug_check.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    if (app_) {
        // The walk or the wait holds this node: queue_free() is the way.
        ENGINE_CHECK(!app_->walking(), "a node removed or destroyed while the app walks the tree");
        ENGINE_CHECK(app_->scheduler().running_owner() != this,
                     "a node removed or destroyed while its own wait runs");
        // The scheduler holds the owner as a bare pointer, so its waits must go before the node
        // does.
        app_->scheduler().cancel_owner(this);
        app_->node_leaving(*this);
        app_->tree_changed();
    }
    // Children go first, in reverse order, while the parent is still whole.
    while (!children_.empty()) {
        // Unlinked first, so that the child's destructor cannot climb into a parent whose derived
        // part is already gone. The child keeps its app_, so it cancels its own waits.
        children_.back()->parent_ = nullptr;
        children_.pop_back();
    }
}

// The child must not be null. The returned reference survives later additions, since the vector
// moves only the pointers.
Node& Node::add_child(std::unique_ptr<Node> child) {
    Node& c = *child;
    c.parent_ = this;
    children_.push_back(std::move(child));
    if (app_) {
        // The child is linked and stored before it enters, so its ready() can already reach its
        // parent and siblings.
        c.enter_tree(app_);
        app_->tree_changed();
    }
    return c;
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
#ifndef NDEBUG
    if (app_) {
        // Removed nodes are mostly dropped at once: the same misuses as above.
        ENGINE_CHECK(!app_->walking(), "a node removed or destroyed while the app walks the tree");
        const Node* running = app_->scheduler().running_owner();
        // Climbs from the running owner, because removing one of its ancestors would take it out
        // of the tree as well.
        for (const Node* n = running; n; n = n->parent_) {
            ENGINE_CHECK(n != &child, "a node removed or destroyed while its own wait runs");
        }
    }
#endif
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // parent_ is still set here, so exit_tree() can reach the ancestors, although the child is no
    // longer in the parent's list.
    if (owned->app_) owned->leave_tree();
    owned->parent_ = nullptr;
    if (app_) app_->tree_changed();
    return owned;
}

void Node::queue_free() {
    // Does nothing outside the tree; there the node's owner has to drop it.
    if (app_) app_->queue_free(*this);
}

void Node::enter_tree(App* app) {
    // Set before the children enter, so their ready() finds the parent already in the tree.
    app_ = app;
    for (auto& c : children_)
        c->enter_tree(app);
    if (!ready_done_) {
        // Set before the call and never cleared here: a node that is removed and added again does
        // not get a second ready().
        ready_done_ = true;
        ready();
    }
}

void Node::leave_tree() {
    for (auto& c : children_)
        c->leave_tree();
    // Runs while app_ is still set, and before the cancelling below, so a wait started in
    // exit_tree() is dropped too.
    exit_tree();
    if (app_) {
        app_->scheduler().cancel_owner(this);
        app_->node_leaving(*this);
    }
    app_ = nullptr;
}

Node* Node::find(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->find(name)) return n;
    }
    return nullptr;
}

void Node::set_visible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        // Only the draw order skips hidden nodes; input asks each time.
        if (app_) app_->visibility_changed();
    }
}

bool Node::is_visible_in_tree() const {
    // One hidden ancestor is enough: show() on a node below it does not make the node visible.
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void Node::set_name(std::string name) {
    if (name_ == name) return;
    name_ = std::move(name);
    mark_changed();  // the app's index of names
}

void Node::set_position(Vec2 p) {
    if (position_ == p) return;
    position_ = p;
    if (app_) app_->geometry_changed();
}

void Node::set_scale(Vec2 s) {
    if (scale_ == s) return;
    scale_ = s;
    if (app_) app_->geometry_changed();
}

void Node::set_layer(int layer) {
    if (layer_ != layer) {
        layer_ = layer;
        mark_changed();  // the draw order and the input order follow layers
    }
}

void Node::set_kept_picture(int id) {
    if (kept_picture_ != id) {
        kept_picture_ = id;
        mark_changed();  // the draw order carries it
    }
}

int Node::layer() const {
    for (const Node* n = this; n; n = n->parent_) {
        // A negative layer, the default, means the node inherits; the nearest ancestor with its
        // own layer wins.
        if (n->layer_ >= 0) return n->layer_;
    }
    return 0;
}

void Node::place() const {
    std::uint64_t now = app_ ? app_->geometry_version() : 0;
    // Version 0 stands for no app: a detached node has nothing to tell it of moves, so it is
    // computed on each call.
    if (now != 0 && placed_ == now) return;
    if (parent_) {
        parent_->place();
        // The parent's scale stretches the child's offset: a parent at (100, 50) with scale 2 puts
        // a child at (10, 5) on (120, 60).
        placed_position_ = parent_->placed_position_ + position_ * parent_->placed_scale_;
        placed_scale_ = parent_->placed_scale_ * scale_;
        placed_layer_ = layer_ >= 0 ? layer_ : parent_->placed_layer_;
    } else {
        placed_position_ = position_;
        placed_scale_ = scale_;
        placed_layer_ = layer_ >= 0 ? layer_ : 0;
    }
    placed_ = now;
}

Vec2 Node::global_position() const {
    place();
    return placed_position_;
}

Vec2 Node::global_scale() const {
    place();
    return placed_scale_;
}

Transform Node::screen_place() const {
    place();
    Transform t;
    t.origin = placed_position_;
    t.scale = placed_scale_;
    // The camera is applied to the result only, never to the kept values, so the kept placement
    // does not depend on it.
    if (app_ && placed_layer_ == 0) {
        const Camera& cam = app_->camera();
        if (!cam.is_identity()) {
            t.origin = cam.world_to_screen(t.origin);
            t.scale = t.scale * cam.screen_scale();
        }
    }
    return t;
}

Rect Node::screen_map(Rect local) const {
    return screen_place().map(local);
}

Transform Node::screen_transform() const {
    Transform t = screen_place();
    Color tint;
    float opacity = 1;
    for (const Node* n = this; n; n = n->parent_) {
        // Most nodes have no tint, and white changes nothing.
        if (n->tint_ != Color{}) tint = tint.modulate(n->tint_);
        // Factors multiply up the tree: 0.5 under a parent at 0.5 gives 0.25. Nothing is kept,
        // which is why the tint and opacity setters need not notify the app.
        opacity *= n->opacity_;
    }
    t.tint = tint;
    t.opacity = opacity;
    return t;
}

void Node::add_to_collection(std::string_view collection) {
    // Keeps each name at most once per node.
    if (in_collection(collection)) return;
    collections_.emplace_back(collection);
    if (app_) app_->tree_changed();
}

bool Node::in_collection(std::string_view collection) const {
    return std::find(collections_.begin(), collections_.end(), collection) != collections_.end();
}

void Node::wait(double seconds, std::function<void()> then) {
    // Nothing could ever run it, and a wait that never comes is a silent bug.
    ENGINE_CHECK(app_, "wait() on a node outside the tree");
    if (!app_) return;
    // The due time is absolute game time. A wait of 0 seconds started from a wait's callback runs
    // in the scheduler's next run, as the current one has already picked its entries.
    app_->scheduler().add(this, app_->time() + seconds, std::move(then));
}

void Node::set_global_input(bool on) {
    if (global_input_ != on) {
        global_input_ = on;
        mark_changed();
    }
}

void Node::draw(Canvas&, const Transform&) const {}

void Node::process(double) {
    processes_ = false;
    if (app_) app_->frame_work_dropped();
}

void Node::physics_process(double) {
    physics_processes_ = false;
    if (app_) app_->frame_work_dropped();
}

void Node::mark_changed() const {
    if (app_) app_->tree_changed();
}

}  // namespace engine
