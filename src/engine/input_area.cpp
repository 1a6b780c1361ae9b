/*
 * Keeps a rectangle in local coordinates, tests screen points against its current placement, and
 * reports real changes to the app.
 */
#include "engine/input_area.h"

#include "engine/app.h"

namespace engine {

InputArea::InputArea(std::string name, Rect local) : Node(std::move(name)), rect_(local) {}

void InputArea::set_local_rect(Rect r) {
    if (rect_ == r) return;
    rect_ = r;
    if (app()) app()->geometry_changed();
}

bool InputArea::hit(Vec2 p) const {
    return is_visible_in_tree() && screen_map(rect_).contains(p);
}

}  // namespace engine
