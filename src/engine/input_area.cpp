#include "engine/input_area.h"

namespace engine {

InputArea::InputArea(std::string name, Rect local) : Node(std::move(name)), rect_(local) {}

bool InputArea::hit(Vec2 p) const {
    return is_visible_in_tree() && screen_map(rect_).contains(p);
}

}  // namespace engine
