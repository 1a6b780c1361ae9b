#pragma once

#include <string>

#include "engine/control.h"

namespace engine {

struct ButtonLook {
    Color fill = rgb(0x3b6fb6);
    Color fill_down = rgb(0x2c5690);
    Color fill_disabled = rgb(0xb8bcc4);
    Color text = rgb(0xffffff);
    Color text_disabled = rgb(0xeeeeee);
    Color border{0, 0, 0, 0};
    float radius = 12;
    float text_size = 26;
    bool bold = true;
    HAlign text_align = HAlign::Centre;
};

// A push button. A press inside takes the pointer; the release is reported
// wherever it happens (on_up), and counts as a press of the button
// (on_pressed) only inside it. A disabled button swallows the touch and
// reports nothing.
class Button : public Control {
  public:
    Button(std::string name, Vec2 size, std::string text = {}, ButtonLook look = {});

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    const std::string* text_ptr() const override { return &text_; }
    ButtonLook& look() { return look_; }
    const ButtonLook& look() const { return look_; }
    bool is_down() const { return down_; }

    bool gui_input(const PointerEvent& e) override;
    bool holds_pointer() const override { return down_; }
    void draw(Canvas& canvas, const Transform& t) const override;

    Signal<> on_down;
    Signal<> on_up;
    Signal<> on_pressed;

  protected:
    virtual void released_inside() { on_pressed.emit(); }
    void draw_face(Canvas& canvas, const Transform& t, bool lit) const;

  private:
    std::string text_;
    ButtonLook look_;
    bool down_ = false;
};

// A button with a pressed state that each press flips. Setting the state
// from code reports nothing, so a screen can show an option without running
// the option's handler.
class ToggleButton : public Button {
  public:
    ToggleButton(std::string name, Vec2 size, std::string text = {},
                 ButtonLook look = toggle_look());
    static ButtonLook toggle_look();

    bool pressed() const { return pressed_; }
    void set_pressed(bool p) { pressed_ = p; }
    void draw(Canvas& canvas, const Transform& t) const override;

    Signal<bool> on_toggled;

  protected:
    void released_inside() override;

  private:
    bool pressed_ = true;
};

}  // namespace engine
