/*
 * Turns pointer events into signals and draws the face from the current state. A press of button 1
 * sets down_, which holds the pointer until the release; the release clears it and, inside an
 * enabled button, calls the virtual released_inside(). ToggleButton overrides that step to flip
 * its state, and draws its switch over the shared draw_face().
 */
#include "engine/button.h"

namespace engine {

Button::Button(std::string name, Vec2 size, std::string text, ButtonLook look)
    : Control(std::move(name), size), text_(std::move(text)), look_(look) {}

bool Button::gui_input(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEvent::Kind::Press:
            if (e.button != 1) return true;
            if (disabled()) return true;
            down_ = true;
            on_down.emit();
            return true;
        case PointerEvent::Kind::Release:
            if (!down_) return false;
            // Cleared before the signals run, so a handler already sees is_down() false.
            down_ = false;
            on_up.emit();
            // Tested again, since a handler may have disabled the button after the press; on_up
            // has run either way.
            if (!disabled() && hit(e.position)) released_inside();
            return true;
        case PointerEvent::Kind::Motion:
            return down_;
    }
    return false;
}

void Button::draw_face(Canvas& canvas, const Transform& t, bool lit) const {
    Rect r = t.map(local_rect());
    Color fill = disabled() ? look_.fill_disabled : (lit ? look_.fill_down : look_.fill);
    canvas.fill_rounded_rect(r, look_.radius * t.scale.y, t.paint(fill));
    if (look_.border.a > 0) {
        canvas.stroke_rounded_rect(r, look_.radius * t.scale.y, 2 * t.scale.y,
                                   t.paint(look_.border));
    }
    if (!text_.empty()) {
        TextStyle s;
        s.size = look_.text_size * t.scale.y;
        s.min_size = look_.min_text_size * t.scale.y;
        s.wrap = look_.shrink_text;
        s.bold = look_.bold;
        s.color = t.paint(disabled() ? look_.text_disabled : look_.text);
        s.h = look_.text_align;
        Rect box = r.inset(4 * t.scale.y);
        if (s.h == HAlign::Left) {
            box.x += 12 * t.scale.y;
            // Besides the indent, 1.2 face heights stay free on the right for ToggleButton's
            // switch, which takes 0.9 in width and 0.25 in margin: 69 of the 72 units kept at
            // height 60.
            box.w -= 12 * t.scale.y + r.h * 1.2f;
        }
        if (look_.short_text && canvas.measure_text(text_, s.min_size, s.bold).x > box.w) {
            canvas.draw_text(look_.short_text(text_), box, s);
        } else {
            canvas.draw_text(text_, box, s);
        }
    }
}

void Button::draw(Canvas& canvas, const Transform& t) const {
    draw_face(canvas, t, down_);
}

ToggleButton::ToggleButton(std::string name, Vec2 size, std::string text, ToggleLook look)
    : Button(std::move(name), size, std::move(text), look.face), toggle_look_(look) {}

void ToggleButton::released_inside() {
    // Flipped first, so handlers of both signals read the new state from pressed().
    pressed_ = !pressed_;
    on_toggled.emit(pressed_);
    on_pressed.emit();
}

void ToggleButton::draw(Canvas& canvas, const Transform& t) const {
    Rect r = t.map(local_rect());
    draw_face(canvas, t, is_down());
    // A switch on the right shows the state.
    float h = r.h * 0.5f;
    float w = h * 1.8f;
    Rect track{r.x + r.w - w - r.h * 0.25f, r.y + (r.h - h) / 2, w, h};
    canvas.fill_rounded_rect(track, h / 2,
                             t.paint(pressed_ ? toggle_look_.switch_on : toggle_look_.switch_off));
    // Leaves 3 units around the knob: at scale 1, a face 60 high gives a 54 by 30 switch and a
    // knob of 24.
    float knob = h - 6 * t.scale.y;
    float kx = pressed_ ? track.x + track.w - knob - 3 * t.scale.y : track.x + 3 * t.scale.y;
    canvas.fill_rounded_rect({kx, track.y + 3 * t.scale.y, knob, knob}, knob / 2,
                             t.paint(toggle_look_.knob));
}

}  // namespace engine
