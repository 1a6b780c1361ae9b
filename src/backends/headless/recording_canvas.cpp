/*
 * Turns each drawing call into an Op, kept in drawing order with the clip in force at that moment.
 * Clips form a stack of their own, which neither clear() nor reset() touches.
 */
#include "backends/headless/recording_canvas.h"
#include "engine/utf8.h"

namespace headless {

using engine::Color;
using engine::Rect;

void RecordingCanvas::add(Op op) {
    // The top of the stack is already cut by the clips below it, so it alone describes the whole
    // clip.
    if (!clips_.empty()) op.clip = clips_.back();
    ops_.push_back(std::move(op));
}

void RecordingCanvas::clear(Color c) {
    // Ops from before a clear are dropped, so the list then starts with the Clear itself.
    ops_.clear();
    add({Op::Kind::Clear, {}, c, {}, 0, {}, {}});
}

void RecordingCanvas::fill_rect(Rect r, Color c) {
    add({Op::Kind::Rect, r, c, {}, 0, {}, {}});
}

void RecordingCanvas::fill_rounded_rect(Rect r, float, Color c) {
    add({Op::Kind::RoundedRect, r, c, {}, 0, {}, {}});
}

void RecordingCanvas::stroke_rounded_rect(Rect r, float, float width, Color c) {
    add({Op::Kind::Stroke, r, c, {}, width, {}, {}});
}

void RecordingCanvas::draw_text(std::string_view utf8, Rect box, const engine::TextStyle& s) {
    add({Op::Kind::Text, box, s.color, std::string(utf8), s.size, s, {}});
}

// Nested clips narrow, as on a real canvas.
void RecordingCanvas::push_clip(Rect r) {
    clips_.push_back(clips_.empty() ? r : clips_.back().intersect(r));
}

void RecordingCanvas::pop_clip() {
    // A pop without a matching push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

engine::Vec2 RecordingCanvas::measure_text(std::string_view text, float size, bool) {
    // Counts characters, not bytes: five of them at size 10 measure 28 by 12.
    auto glyphs = static_cast<int>(utf8::char_count(text));
    return {0.56f * size * static_cast<float>(glyphs), 1.2f * size};
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops_) {
        if (op.kind == Op::Kind::Text) out.push_back(op.text);
    }
    return out;
}

}  // namespace headless
