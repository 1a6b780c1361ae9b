#pragma once

#include "engine/label.h"

namespace engine {

// A centred dialog on its own layer. While it shows, it dims the screen and
// takes every touch outside its panel, so nothing under it reacts.
class Popup : public Control {
  public:
    Popup(std::string name, Vec2 size, int layer);

    void open_popup();
    // Centre on the screen without showing; popups place themselves so.
    void centre();
    bool hit(Vec2) const override { return is_visible_in_tree(); }
    bool gui_input(const PointerEvent& e) override;
    void draw(Canvas& canvas, const Transform& t) const override;
};

}  // namespace engine
