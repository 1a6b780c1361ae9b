#pragma once

#include "engine/label.h"
#include "engine/view.h"

namespace engine {

// The dimmer over the screen, the panel and its shadow (offset down).
struct PopupLook {
    Color dimmer = neutral::grey(0, 120);
    Color shadow = neutral::grey(0, 50);
    Vec2 shadow_offset{2, 6};
    Color panel = neutral::white;
    float radius = 24;
};

// A centred dialog on its own layer. While it shows, it dims the screen and
// takes every touch outside its panel, so nothing under it reacts.
class Popup : public Control {
  public:
    Popup(std::string name, Vec2 size, int layer, PopupLook look = {});
    const PopupLook& look() const { return look_; }

    // The room kept free around a popup at the screen's safe edges.
    static constexpr float MARGIN = 8;

    void open_popup();
    // Centre on the screen without showing; popups place themselves so.
    void centre();
    bool covers_screen() const override { return true; }
    bool gui_input(const PointerEvent& e) override;
    void draw(Canvas& canvas, const Transform& t) const override;
    // What the panel draws itself (a title, a message), in words for a
    // screen reader; its labels and buttons speak for themselves.
    virtual std::string spoken_text() const { return {}; }

  protected:
    // Called before each centring: a popup that can arrange itself for the
    // screen (`room` is the safe area less the margins) takes its size here;
    // one larger than the room shrinks whole.
    virtual void fit(const View&, Vec2 /*room*/) {}

  private:
    PopupLook look_;
};

}  // namespace engine
