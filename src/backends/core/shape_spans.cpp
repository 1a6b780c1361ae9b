/*
 * Turns a rounded rectangle or a coverage image into runs of whole and partly covered pixels.
 * shape_spans builds one corner mask, then walks the shape's rows and hands stretches and single
 * pixels to RowWriter; mask_spans feeds the same writer straight from an image. The writer only
 * appends, so rows go top to bottom and pixels left to right, with begin_row before each row and a
 * closing entry in rows after the last.
 */
#include "backends/core/shape_spans.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

float coverage_of(float distance_inside) {
    // A pixel centre right on the edge is half covered. Half a pixel further in it is full, half a
    // pixel further out it is empty.
    return std::clamp(distance_inside + 0.5f, 0.f, 1.f);
}

// Distance from a point to the edge of a rounded corner whose outer corner
// is at the origin, positive inside.
float inside_distance(float x, float y, float radius) {
    // Inside the corner's square the edge is an arc around (radius, radius). With radius 4, the
    // pixel centre (0.5, 0.5) gives 4 - 4.95 = -0.95, so that pixel stays uncovered.
    if (x < radius && y < radius) return radius - std::hypot(x - radius, y - radius);
    return std::min(x, y);
}

// Appends a row's pixels left to right, joining neighbours of a kind into
// one run.
class RowWriter {
  public:
    explicit RowWriter(ShapeSpans& s) : s_(s) {}
    void begin_row() {
        s_.rows.push_back(static_cast<int>(s_.runs.size()));
        // Keeps this row's first pixels from joining the last run of the row above, even where
        // their x would follow on.
        open_ = false;
    }
    void whole(int x, int n) {
        if (n <= 0) return;
        // open_ also guards last(), which must not be called while there are no runs.
        if (open_ && last().edge < 0 && last().x + last().n == x) {
            last().n = static_cast<std::int16_t>(last().n + n);
            return;
        }
        s_.runs.push_back({-1, static_cast<std::int16_t>(x), static_cast<std::int16_t>(n)});
        open_ = true;
    }
    void pixel(int x, std::uint8_t c) {
        // A skipped pixel leaves a gap in x, so the adjacency tests start a new run after it.
        if (c == 0) return;
        if (c == 255) return whole(x, 1);
        if (open_ && last().edge >= 0 && last().x + last().n == x) {
            ++last().n;
        } else {
            // edge is taken before this pixel's byte is appended, so it points at that byte. The
            // run's later bytes follow without gaps, because whole runs add none.
            s_.runs.push_back(
                {static_cast<std::int32_t>(s_.coverage.size()), static_cast<std::int16_t>(x), 1});
            open_ = true;
        }
        s_.coverage.push_back(c);
    }

  private:
    ShapeSpans::Run& last() { return s_.runs.back(); }
    ShapeSpans& s_;
    bool open_ = false;
};

}  // namespace

float corner_coverage(float x, float y, float radius, int width) {
    float outer = coverage_of(inside_distance(x, y, radius));
    if (width <= 0) return outer;
    float w = static_cast<float>(width);
    // A border is the outer shape less the same shape moved in by the border's width, whose radius
    // shrinks by as much and ends at a square corner.
    float inner = coverage_of(inside_distance(x - w, y - w, std::max(radius - w, 0.f)));
    return std::max(outer - inner, 0.f);
}

CornerMask corner_mask(float radius, int width) {
    CornerMask m;
    // With a radius under 0.5 no pixel centre lies inside the corner's square, so a fill has
    // nothing to soften.
    if (radius < 0.5f && width <= 0) return m;
    // The square must hold both the curve and the border: radius 3.2 with width 2 takes 4 pixels,
    // radius 0 with width 2 takes 2.
    int box = std::max(static_cast<int>(std::ceil(radius)), width);
    if (box < 1) return m;
    m.box = box;
    int side = m.side();
    m.coverage.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < box; ++y) {
        for (int x = 0; x < box; ++x) {
            float c = corner_coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                      radius, width);
            auto a = static_cast<std::uint8_t>(std::lround(c * 255));
            // One quarter is computed and mirrored into the other three.
            int mx = side - 1 - x;
            int my = side - 1 - y;
            m.coverage[static_cast<std::size_t>(y * side + x)] = a;
            m.coverage[static_cast<std::size_t>(y * side + mx)] = a;
            m.coverage[static_cast<std::size_t>(my * side + x)] = a;
            m.coverage[static_cast<std::size_t>(my * side + mx)] = a;
        }
    }
    return m;
}

std::size_t ShapeSpans::bytes() const {
    return rows.size() * sizeof(int) + runs.size() * sizeof(Run) + coverage.size();
}

ShapeSpans shape_spans(int w, int h, float radius, int border) {
    ShapeSpans s;
    // Run keeps x and n in 16 bits, which kWidest is the limit of.
    if (w <= 0 || h <= 0 || w > ShapeSpans::kWidest) return s;
    s.w = w;
    s.h = h;
    radius = std::clamp(radius, 0.f, static_cast<float>(std::min(w, h)) / 2);
    // A border whose two sides would meet leaves no hole, so it is drawn as a fill: 5 on a height
    // of 10, for example.
    if (border * 2 >= std::min(w, h)) border = 0;
    CornerMask m = corner_mask(radius, border);
    s.rows.reserve(static_cast<std::size_t>(h) + 1);
    RowWriter out(s);
    if (m.box == 0) {
        for (int y = 0; y < h; ++y) {
            out.begin_row();
            out.whole(0, w);
        }
        // The closing entry lets the last row find its end at rows[y + 1] too.
        s.rows.push_back(static_cast<int>(s.runs.size()));
        return s;
    }
    // Each corner is cut down to half the shape where the shape is smaller
    // than two corners, and always lines up with its own outer edges: a
    // pixel takes its coverage from the corner nearest to it.
    int box = m.box;
    int side = m.side();
    // With w = 7 and box = 4, left is 3 and right is 4: the corners meet without overlapping, and
    // the right one takes the odd column.
    int left = std::min(box, w / 2);
    int right = std::min(box, w - left);
    int top = std::min(box, h / 2);
    int bottom = std::min(box, h - top);
    auto corner_row = [&](int mask_y) {
        const std::uint8_t* row = m.coverage.data() + static_cast<std::ptrdiff_t>(mask_y) * side;
        return row;
    };
    for (int y = 0; y < h; ++y) {
        out.begin_row();
        bool top_band = y < top;
        bool bottom_band = y >= h - bottom;
        if (!top_band && !bottom_band) {
            if (border == 0) {
                out.whole(0, w);
            } else {
                out.whole(0, border);
                out.whole(w - border, border);
            }
            continue;
        }
        // Bottom rows count back from the mask's end, so row h - 1 reads mask row side - 1 however
        // much the corner is cut.
        const std::uint8_t* mask = corner_row(top_band ? y : side - (h - y));
        for (int x = 0; x < left; ++x)
            out.pixel(x, mask[x]);
        // Between the corners: all of a fill, and a border's own rows.
        if (border == 0 || y < border || y >= h - border) out.whole(left, w - left - right);
        for (int x = w - right; x < w; ++x)
            out.pixel(x, mask[side - (w - x)]);
    }
    s.rows.push_back(static_cast<int>(s.runs.size()));
    return s;
}

// `mask` points at the first coverage byte itself: for four-byte pixels with alpha last, that is
// the image's start plus 3, with a step of 4.
ShapeSpans mask_spans(const std::uint8_t* mask, int w, int h, std::ptrdiff_t stride, int step) {
    ShapeSpans s;
    if (w <= 0 || h <= 0 || w > ShapeSpans::kWidest) return s;
    s.w = w;
    s.h = h;
    s.rows.reserve(static_cast<std::size_t>(h) + 1);
    RowWriter out(s);
    for (int y = 0; y < h; ++y) {
        out.begin_row();
        const std::uint8_t* row = mask + y * stride;
        for (int x = 0; x < w; ++x)
            out.pixel(x, row[static_cast<std::ptrdiff_t>(x) * step]);
    }
    s.rows.push_back(static_cast<int>(s.runs.size()));
    return s;
}

}  // namespace core
