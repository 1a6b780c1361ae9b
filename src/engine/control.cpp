#include "engine/control.h"

#include "engine/app.h"

namespace engine {

Control::Control(std::string name, Vec2 size) : Node(std::move(name)), size_(size) {}

Rect Control::screen_rect() const {
    return screen_map(local_rect());
}

void Control::set_size(Vec2 s) {
    if (size_ == s) return;
    size_ = s;
    if (app()) app()->geometry_changed();
}

bool Control::hit(Vec2 p) const {
    if (covers_screen()) return is_visible_in_tree();
    if (!screen_rect().contains(p)) return false;
    // Scrolled out of its container's view, a control cannot be touched.
    for (const Node* n = parent(); n; n = n->parent()) {
        const Control* c = n->as_control();
        if (c && c->clips_children() && !c->screen_rect().contains(p)) return false;
    }
    return true;
}

bool Control::gui_input(const PointerEvent& e) {
    // A plain control with a stop filter is a surface: it takes presses so
    // that nothing under it reacts.
    return filter_ == Filter::Stop && e.kind == PointerEvent::Kind::Press;
}

}  // namespace engine
