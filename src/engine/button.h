#pragma once

#include <string>

#include "engine/control.h"

namespace engine {

// How a button looks; the app passes its own. No border when its alpha is 0.
struct ButtonLook {
    Color fill = neutral::grey(112);
    Color fill_down = neutral::grey(80);
    Color fill_disabled = neutral::grey(184);
    Color text = neutral::white;
    Color text_disabled = neutral::grey(238);
    Color border = neutral::none;
    float radius = 12;
    float text_size = 26;
    bool bold = true;
    HAlign text_align = HAlign::Centre;
    // A text too wide for the face is drawn smaller, down to min_text_size,
    // instead of being cut at both ends (a text with spaces wraps first).
    bool shrink_text = false;
    float min_text_size = 10;
    // Where even that is too wide, the face may show a shorter form of the
    // text (the button's text stays as it is); none cuts it.
    std::string (*short_text)(const std::string&) = nullptr;
};

// A toggle's face, with its label on the left, and the switch at its right.
struct ToggleLook {
    ButtonLook face{.fill = neutral::grey(242),
                    .fill_down = neutral::grey(223),
                    .text = neutral::grey(40),
                    .text_disabled = neutral::grey(154),
                    .text_size = 24,
                    .text_align = HAlign::Left};
    Color switch_on = neutral::grey(64);
    Color switch_off = neutral::grey(140);
    Color knob = neutral::white;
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
    ToggleButton(std::string name, Vec2 size, std::string text = {}, ToggleLook look = {});

    bool pressed() const { return pressed_; }
    void set_pressed(bool p) { pressed_ = p; }
    void draw(Canvas& canvas, const Transform& t) const override;

    Signal<bool> on_toggled;

  protected:
    void released_inside() override;

  private:
    ToggleLook toggle_look_;
    bool pressed_ = true;
};

}  // namespace engine
