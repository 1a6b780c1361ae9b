#include "engine/tab_bar.h"

namespace engine {

TabBar::TabBar(std::string name, Vec2 size, const std::vector<std::string>& tabs)
    : Control(std::move(name), size) {
    float w = size.x / static_cast<float>(tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        auto& b = add<Button>(tabs[i], Vec2{w - 8, size.y - 8}, tabs[i]);
        b.set_position({static_cast<float>(i) * w + 4, 4});
        int index = static_cast<int>(i);
        b.on_pressed.connect([this, index] { set_current_tab(index); });
        tabs_.push_back(&b);
    }
    restyle();
}

void TabBar::set_current_tab(int index) {
    if (index < 0 || index >= tab_count() || index == current_) return;
    current_ = index;
    restyle();
    on_tab_changed.emit(index);
}

void TabBar::restyle() {
    for (int i = 0; i < tab_count(); ++i) {
        ButtonLook& look = tabs_[i]->look();
        bool on = i == current_;
        look.fill = on ? rgb(0x3b6fb6) : rgb(0xe4e9f1);
        look.fill_down = on ? rgb(0x2c5690) : rgb(0xd2d9e4);
        look.text = on ? rgb(0xffffff) : rgb(0x3b4a60);
        look.text_size = 26;
    }
}

void TabBar::draw(Canvas& canvas, const Transform& t) const {
    canvas.fill_rounded_rect(t.map(local_rect()), 16 * t.scale.y, t.paint(rgb(0xf4f6fa)));
}

}  // namespace engine
