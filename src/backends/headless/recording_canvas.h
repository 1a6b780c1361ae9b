#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace headless {

// Keeps what was drawn, for tests; text is measured approximately (a glyph
// about 0.56 of the size wide), which is all the headless game needs.
class RecordingCanvas : public engine::Canvas {
  public:
    struct Op {
        enum class Kind { Clear, Rect, RoundedRect, Stroke, Text } kind;
        engine::Rect rect;
        engine::Color color;
        std::string text;
        float size = 0;           // a text's size, a stroke's width
        engine::TextStyle style;  // of a text
        // The clip in force, where one is.
        std::optional<engine::Rect> clip;
    };

    void clear(engine::Color c) override;
    void fill_rect(engine::Rect r, engine::Color c) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color c) override;
    void stroke_rounded_rect(engine::Rect r, float radius, float width, engine::Color c) override;
    void draw_text(std::string_view utf8, engine::Rect box, const engine::TextStyle& s) override;
    engine::Vec2 measure_text(std::string_view utf8, float size, bool bold) override;
    void push_clip(engine::Rect r) override;
    void pop_clip() override;

    const std::vector<Op>& ops() const { return ops_; }
    void reset() { ops_.clear(); }
    // Texts drawn, in drawing order.
    std::vector<std::string> texts() const;

  private:
    void add(Op op);
    std::vector<Op> ops_;
    std::vector<engine::Rect> clips_;
};

}  // namespace headless
