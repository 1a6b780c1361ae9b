/*
 * Draws text and rounded surfaces in the mapped local rectangle, scaling font sizes, radius and
 * border by the vertical scale alone.
 */
#include "engine/label.h"

namespace engine {

Label::Label(std::string name, Vec2 size, std::string text, TextStyle style)
    : Control(std::move(name), size), text_(std::move(text)), style_(style) {
    set_filter(Filter::Ignore);
}

void Label::draw(Canvas& canvas, const Transform& t) const {
    if (text_.empty()) return;
    // Scales a copy, so each draw starts from the unscaled style: size 20 at scale 0.5 is 10 every
    // time.
    TextStyle s = style_;
    s.size *= t.scale.y;
    s.min_size *= t.scale.y;
    s.color = t.paint(s.color);
    canvas.draw_text(text_, t.map(local_rect()), s);
}

Panel::Panel(std::string name, Vec2 size, Color fill, float radius)
    : Control(std::move(name), size), fill_(fill), radius_(radius) {}

void Panel::draw(Canvas& canvas, const Transform& t) const {
    Rect r = t.map(local_rect());
    canvas.fill_rounded_rect(r, radius_ * t.scale.y, t.paint(fill_));
    // The width starts at 0, so no border is drawn until set_border() gives a positive one.
    if (border_width_ > 0) {
        canvas.stroke_rounded_rect(r, radius_ * t.scale.y, border_width_ * t.scale.y,
                                   t.paint(border_));
    }
}

}  // namespace engine
