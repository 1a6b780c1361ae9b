#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

// How much of a pixel, whose centre is at (x, y) from the outer corner,
// belongs to the top-left corner of a rounded rectangle of this radius, or
// of its border `width` wide (0: the filled shape). Edges on pixel
// boundaries cover whole pixels; the curve gets a one-pixel soft edge.
float corner_coverage(float x, float y, float radius, int width);

// The four corners of a rounded rectangle as one coverage mask, 255 for a
// whole pixel: a square of two corners a side, each corner facing its own
// way, so that drawing one needs no flipping. Empty where the shape has no
// corner to soften (a square fill).
struct CornerMask {
    int box = 0;  // each corner's square, in pixels
    std::vector<std::uint8_t> coverage;
    int side() const { return 2 * box; }
};
CornerMask corner_mask(float radius, int width);

// Which pixels of a rounded rectangle of w x h pixels it covers, row by
// row: runs of whole pixels, and runs of pixels covered in part with a
// coverage byte each. Pixels it does not touch are in no run, so drawing
// the runs touches each pixel of the shape once, and no other.
struct ShapeSpans {
    // Kept small: a screen's shapes and text lines hold many of them.
    struct Run {
        std::int32_t edge = -1;  // the first coverage byte of a partial run; -1: whole pixels
        std::int16_t x = 0;
        std::int16_t n = 0;
    };
    static constexpr int kWidest = 32767;  // wider shapes have no runs
    int w = 0;
    int h = 0;
    std::vector<int> rows;  // row y's runs are runs[rows[y]] up to runs[rows[y + 1]]
    std::vector<Run> runs;
    std::vector<std::uint8_t> coverage;

    // What keeping it costs, in bytes.
    std::size_t bytes() const;
};
// Empty for a shape wider than kWidest.
ShapeSpans shape_spans(int w, int h, float radius, int border);
// The same runs of any coverage image of w x h bytes, `step` bytes from one
// pixel to the next and `stride` from one row to the next (a line of text's
// alpha, say).
ShapeSpans mask_spans(const std::uint8_t* mask, int w, int h, std::ptrdiff_t stride, int step);

}  // namespace core
