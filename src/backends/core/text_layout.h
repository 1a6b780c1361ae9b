#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace core {

// Sizes of text, in pixels, at a font's pixel size.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual int width(std::string_view utf8, int px) = 0;
    // The height of one rendered line.
    virtual int line_height(int px) = 0;
    // The distance from one line to the next.
    virtual int line_skip(int px) = 0;
};

struct TextLayout {
    int px = 0;
    std::vector<std::string> lines;
    int width = 0;  // of the widest line
    int height = 0;
    bool fits = true;
};

// Lays a text out in a box of box_w x box_h pixels at px. Line breaks in the
// text always break. With wrap, a line wider than the box breaks at spaces,
// and when the lines still leave the box the size goes down, as far as
// min_px, to the largest that fits. What still does not fit is marked so,
// for the caller to clip.
TextLayout layout_text(std::string_view utf8, int box_w, int box_h, int px, int min_px, bool wrap,
                       TextMeasure& measure);

// Greedy breaking at spaces; a word wider than the width keeps a line of its own.
std::vector<std::string> wrap_words(std::string_view paragraph, int width, int px,
                                    TextMeasure& measure);

// Where laid-out text stands in its box (all in pixels): the top of its
// first line, for lines `height` tall in all, and the left end of a line
// `width` wide.
float text_top(engine::Rect box, int height, engine::VAlign v);
float line_left(engine::Rect box, float width, engine::HAlign h);

}  // namespace core
