#include "engine/display_list.h"

namespace engine {

DisplayList::Op& DisplayList::push(Kind kind, Rect rect, Color color) {
    Op& op = ops_.emplace_back();
    op.kind = kind;
    op.rect = rect;
    op.color = color;
    return op;
}

void DisplayList::start(Canvas& target) {
    ops_.clear();
    measure_ = &target;
}

void DisplayList::clear(Color c) {
    // Whatever came before is painted over.
    ops_.clear();
    push(Kind::Clear, {}, c);
}

void DisplayList::fill_rect(Rect r, Color c) {
    push(Kind::Rect, r, c);
}

void DisplayList::fill_rounded_rect(Rect r, float radius, Color c) {
    push(Kind::RoundedRect, r, c).radius = radius;
}

void DisplayList::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    Op& op = push(Kind::Stroke, r, c);
    op.radius = radius;
    op.width = width;
}

void DisplayList::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    Op& op = push(Kind::Text, box, {});
    op.text = utf8;
    op.style = style;
}

Vec2 DisplayList::measure_text(std::string_view utf8, float size, bool bold) {
    return measure_ ? measure_->measure_text(utf8, size, bold) : Vec2{};
}

void DisplayList::push_clip(Rect r) {
    push(Kind::PushClip, r, {});
}

void DisplayList::pop_clip() {
    push(Kind::PopClip, {}, {});
}

void DisplayList::replay(Canvas& target) const {
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Kind::Clear:
                target.clear(op.color);
                break;
            case Kind::Rect:
                target.fill_rect(op.rect, op.color);
                break;
            case Kind::RoundedRect:
                target.fill_rounded_rect(op.rect, op.radius, op.color);
                break;
            case Kind::Stroke:
                target.stroke_rounded_rect(op.rect, op.radius, op.width, op.color);
                break;
            case Kind::Text:
                target.draw_text(op.text, op.rect, op.style);
                break;
            case Kind::PushClip:
                target.push_clip(op.rect);
                break;
            case Kind::PopClip:
                target.pop_clip();
                break;
        }
    }
}

}  // namespace engine
