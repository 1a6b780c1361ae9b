#pragma once

#include <string>
#include <vector>

#include "engine/canvas.h"

namespace engine {

// A frame kept as the calls that draw it, to tell whether the next frame
// looks any different, and to draw it on the real canvas only when it does.
// Text is measured by the canvas it will be drawn on.
class DisplayList : public Canvas {
  public:
    // Starts a new frame that will be drawn on `target`.
    void start(Canvas& target);
    void replay(Canvas& target) const;
    std::size_t size() const { return ops_.size(); }
    friend bool operator==(const DisplayList& a, const DisplayList& b) { return a.ops_ == b.ops_; }

    void clear(Color c) override;
    void fill_rect(Rect r, Color c) override;
    void fill_rounded_rect(Rect r, float radius, Color c) override;
    void stroke_rounded_rect(Rect r, float radius, float width, Color c) override;
    void draw_text(std::string_view utf8, Rect box, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, float size, bool bold) override;
    void push_clip(Rect r) override;
    void pop_clip() override;

  private:
    enum class Kind { Clear, Rect, RoundedRect, Stroke, Text, PushClip, PopClip };
    struct Op {
        Kind kind = Kind::Clear;
        Rect rect;
        Color color;
        float radius = 0;
        float width = 0;
        std::string text;
        TextStyle style;
        friend bool operator==(const Op&, const Op&) = default;
    };
    Op& push(Kind kind, Rect rect, Color color);
    std::vector<Op> ops_;
    Canvas* measure_ = nullptr;
};

}  // namespace engine
