/*
 * Keeps the offset of a content node within the range its declared size allows, and shows it by
 * moving that node the opposite way. Both setters round, clamp and then place; a new content size
 * sends the old offsets through them again.
 */
#include "engine/scroll_container.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollContainer::ScrollContainer(std::string name, Vec2 size) : Control(std::move(name), size) {
    content_ = &add<Node>("Content");
}

void ScrollContainer::set_content_size(Vec2 s) {
    content_size_ = s;
    set_scroll_horizontal(h_);
    set_scroll_vertical(v_);
}

int ScrollContainer::max_horizontal() const {
    // Rounding up lets the last fraction be reached: 300.2 of content in a width of 200 gives 101.
    return std::max(0, static_cast<int>(std::ceil(content_size_.x - size().x)));
}

int ScrollContainer::max_vertical() const {
    return std::max(0, static_cast<int>(std::ceil(content_size_.y - size().y)));
}

void ScrollContainer::set_scroll_horizontal(double value) {
    h_ = std::clamp(static_cast<int>(std::lround(value)), 0, max_horizontal());
    place();
}

void ScrollContainer::set_scroll_vertical(double value) {
    v_ = std::clamp(static_cast<int>(std::lround(value)), 0, max_vertical());
    place();
}

void ScrollContainer::place() {
    content_->set_position({-static_cast<float>(h_), -static_cast<float>(v_)});
}

}  // namespace engine
