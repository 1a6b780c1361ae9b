#include "backends/headless/recording_canvas.h"

namespace headless {

using engine::Color;
using engine::Rect;

void RecordingCanvas::clear(Color c) {
    ops_.clear();
    ops_.push_back({Op::Kind::Clear, {}, c, {}, 0});
}

void RecordingCanvas::fill_rect(Rect r, Color c) {
    ops_.push_back({Op::Kind::Rect, r, c, {}, 0});
}

void RecordingCanvas::fill_rounded_rect(Rect r, float, Color c) {
    ops_.push_back({Op::Kind::RoundedRect, r, c, {}, 0});
}

void RecordingCanvas::stroke_rounded_rect(Rect r, float, float width, Color c) {
    ops_.push_back({Op::Kind::Stroke, r, c, {}, width});
}

void RecordingCanvas::draw_text(std::string_view utf8, Rect box, const engine::TextStyle& s) {
    ops_.push_back({Op::Kind::Text, box, s.color, std::string(utf8), s.size, s.bold});
}

engine::Vec2 RecordingCanvas::measure_text(std::string_view utf8, float size, bool) {
    int glyphs = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++glyphs;
    }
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
