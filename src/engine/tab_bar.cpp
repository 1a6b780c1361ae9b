/*
 * Lays out a row of equal buttons and keeps one styled as current. A press and a call from the
 * program both go through set_current_tab, which restyles and then emits.
 */
#include "engine/tab_bar.h"

namespace engine {

TabBar::TabBar(std::string name, Vec2 size, const std::vector<std::string>& tabs, TabBarLook look)
    : Control(std::move(name), size), look_(look) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto& b = add<Button>(tabs[i], Vec2{}, tabs[i]);
        int index = static_cast<int>(i);
        b.on_pressed.connect([this, index] { set_current_tab(index); });
        tabs_.push_back(&b);
    }
    set_bar_size(size);
    restyle();
}

void TabBar::set_bar_size(Vec2 size) {
    set_size(size);
    // Each tab sits in an equal slot with a margin of 4: four tabs in 400 by 60 put tab 1 at (104,
    // 4), 92 by 52.
    float w = size.x / static_cast<float>(tabs_.size());
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->set_size({w - 8, size.y - 8});
        tabs_[i]->set_position({static_cast<float>(i) * w + 4, 4});
    }
}

void TabBar::set_current_tab(int index) {
    if (index < 0 || index >= tab_count() || index == current_) return;
    // Stored before the emit, so a listener that asks for the current tab gets the new one.
    current_ = index;
    restyle();
    on_tab_changed.emit(index);
}

void TabBar::restyle() {
    for (int i = 0; i < tab_count(); ++i)
        tabs_[i]->look() = i == current_ ? look_.current : look_.other;
}

void TabBar::draw(Canvas& canvas, const Transform& t) const {
    canvas.fill_rounded_rect(t.map(local_rect()), look_.radius * t.scale.y,
                             t.paint(look_.background));
}

}  // namespace engine
