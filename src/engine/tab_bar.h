#pragma once

#include <string>
#include <vector>

#include "engine/button.h"

namespace engine {

// The current tab's look, the others', and the bar's behind them.
struct TabBarLook {
    ButtonLook current{.fill = neutral::grey(80), .fill_down = neutral::grey(56)};
    ButtonLook other{
        .fill = neutral::grey(228), .fill_down = neutral::grey(210), .text = neutral::grey(64)};
    Color background = neutral::grey(244);
    float radius = 16;
};

// A row of tabs, each a button named after its page. A change of the current
// tab is reported also when the program makes it.
class TabBar : public Control {
  public:
    TabBar(std::string name, Vec2 size, const std::vector<std::string>& tabs, TabBarLook look = {});

    int current_tab() const { return current_; }
    void set_current_tab(int index);
    // The bar and its tabs, which share its width evenly.
    void set_bar_size(Vec2 size);
    int tab_count() const { return static_cast<int>(tabs_.size()); }
    Button& tab(int index) const { return *tabs_[index]; }
    void draw(Canvas& canvas, const Transform& t) const override;

    Signal<int> on_tab_changed;

  private:
    void restyle();
    TabBarLook look_;
    std::vector<Button*> tabs_;
    int current_ = 0;
};

}  // namespace engine
