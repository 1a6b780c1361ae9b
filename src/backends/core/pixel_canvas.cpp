/*
 * Turns logical rectangles, damage and text into whole output pixels for the canvases that derive
 * from PixelCanvas. The free functions round rectangles and cut holes out of areas. damage_areas()
 * turns a frame's damage into a few separate pixel areas, hands them back in logical units and
 * keeps them in drawn_ until take_drawn_areas() collects them or note_whole_frame() drops them.
 * Text goes from draw_text() through the layout cache to the backend's draw_line(), one line at a
 * time.
 */
#include "backends/core/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace core {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

PixelRect snap(Rect r) {
    // The size comes from the rounded edges, not from rounding w: x = 10.4 with w = 5.2 runs from
    // 10 to 16, so it is 6 wide, and a neighbour starting at 15.6 starts at 16.
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect cover(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    // A negative size counts as zero, so the right edge never falls left of the left one.
    int x1 = static_cast<int>(std::ceil(r.x + std::max(r.w, 0.f)));
    int y1 = static_cast<int>(std::ceil(r.y + std::max(r.h, 0.f)));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBorder pixel_border(float width, float scale, Color c) {
    float w = width * scale;
    // A border of 1 at scale 0.5 is half a pixel: it is drawn one pixel wide with an alpha of 255
    // brought down to 128.
    if (w < 1) c.a = static_cast<std::uint8_t>(std::lround(c.a * w));
    return {std::max(1, static_cast<int>(std::lround(w))), c};
}

PixelRect covered_pixels(Rect physical, float radius_px) {
    PixelRect p = snap(physical);
    const int in = radius_px > 0 ? static_cast<int>(std::ceil(radius_px)) + 1 : 0;
    p = {p.x + in, p.y + in, p.w - 2 * in, p.h - 2 * in};
    // A shape with nothing left between its corners gives the all-zero rectangle rather than a
    // negative size.
    if (p.w <= 0 || p.h <= 0) return {};
    return p;
}

std::vector<PixelRect> hidden_by_fills(const Letterbox& lb,
                                       const std::vector<engine::Covered>& fills, int margin,
                                       int min_down) {
    std::vector<PixelRect> holes;
    holes.reserve(2 * fills.size());
    for (const engine::Covered& f : fills) {
        const PixelRect p = snap(lb.to_physical(f.rect));
        const float radius_px = f.radius * lb.scale;
        if (radius_px <= 0) {
            holes.push_back(p);
            continue;
        }
        // A 100 x 100 fill with radius 8 and margin 1 has in = 9: the band across is 100 x 82, and
        // the one down adds 2 * 9 * 82 = 1476 pixels above and below it. A fill too low for its
        // corners gives a band of no or negative height, which around() passes over.
        const int in = static_cast<int>(std::ceil(radius_px)) + margin;
        holes.push_back({p.x, p.y + in, p.w, p.h - 2 * in});
        if (2 * in * (p.w - 2 * in) >= min_down)
            holes.push_back({p.x + in, p.y, p.w - 2 * in, p.h});
    }
    return holes;
}

PixelRect intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<PixelRect> around(PixelRect area, PixelRect hole) {
    const PixelRect shared = intersect(area, hole);
    if (shared.w <= 0 || shared.h <= 0) return {area};
    const int x0 = shared.x, y0 = shared.y, x1 = shared.x + shared.w, y1 = shared.y + shared.h;
    std::vector<PixelRect> out;
    const int right = area.x + area.w, bottom = area.y + area.h;
    // The strips above and below take the full width and the side ones only the hole's rows, so no
    // pixel is in two. A 2 x 2 hole at (4, 4) in a 10 x 10 area leaves 40 + 40 + 8 + 8 = 96
    // pixels.
    if (y0 > area.y) out.push_back({area.x, area.y, area.w, y0 - area.y});
    if (y1 < bottom) out.push_back({area.x, y1, area.w, bottom - y1});
    if (x0 > area.x) out.push_back({area.x, y0, x0 - area.x, y1 - y0});
    if (x1 < right) out.push_back({x1, y0, right - x1, y1 - y0});
    return out;
}

std::vector<PixelRect> around(PixelRect area, const std::vector<PixelRect>& holes) {
    if (area.w <= 0 || area.h <= 0) return {};
    const int right = area.x + area.w, bottom = area.y + area.h;
    std::vector<PixelRect> cut;
    cut.reserve(holes.size());
    for (const PixelRect& h : holes) {
        const PixelRect shared = intersect(area, h);
        if (shared.w > 0 && shared.h > 0) cut.push_back(shared);
    }
    if (cut.empty()) return {area};
    // A sweep down the area: the holes that cross a band of rows, kept in
    // order of x, leave the band's runs.
    // Holes come mostly in order already (a board's squares row by row).
    auto by_row = [](const PixelRect& a, const PixelRect& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    };
    // The sweep takes holes through `next`, which only moves forward, so they must be in order of
    // their top edge.
    if (!std::is_sorted(cut.begin(), cut.end(), by_row)) std::sort(cut.begin(), cut.end(), by_row);
    std::vector<PixelRect> out;
    std::vector<PixelRect> active;
    std::vector<std::size_t> before, now;  // runs of the band above and this one, in order of x
    std::size_t next = 0;
    int y0 = area.y;
    while (y0 < bottom) {
        while (next < cut.size() && cut[next].y <= y0) {
            const PixelRect& h = cut[next++];
            active.insert(
                std::upper_bound(active.begin(), active.end(), h,
                                 [](const PixelRect& a, const PixelRect& b) { return a.x < b.x; }),
                h);
        }
        // The band ends where a hole starts or ends.
        int y1 = next < cut.size() ? cut[next].y : bottom;
        // Holes still active end below y0 and the next one starts below it, so y1 is greater than
        // y0 and the loop always moves down.
        for (const PixelRect& h : active)
            y1 = std::min(y1, h.y + h.h);
        now.clear();
        std::size_t k = 0;
        auto add = [&](int x0, int x1) {
            if (x1 <= x0) return;
            // Both the runs above and the calls to add() go from left to right, so k never has to
            // step back within a band.
            while (k < before.size() && out[before[k]].x < x0)
                ++k;
            // Only a run with the same left edge and width is lengthened; any other starts a new
            // rectangle. `before` holds indices, not pointers, because push_back may move what
            // `out` holds.
            if (k < before.size() && out[before[k]].x == x0 && out[before[k]].w == x1 - x0) {
                out[before[k]].h += y1 - y0;  // goes on down from the band above
                now.push_back(before[k]);
                return;
            }
            now.push_back(out.size());
            out.push_back({x0, y0, x1 - x0, y1 - y0});
        };
        int x = area.x;
        for (const PixelRect& h : active) {
            add(x, h.x);
            // Holes may overlap or lie inside one another: the max keeps x from going back, and
            // add() ignores the empty or negative run before a hole that starts left of x.
            x = std::max(x, h.x + h.w);
        }
        add(x, right);
        std::swap(before, now);
        // Holes that end at y1 must go before the next band, or its height would come out as zero
        // and the sweep would stand still.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y1](const PixelRect& h) { return h.y + h.h <= y1; }),
                     active.end());
        y0 = y1;
    }
    return out;
}

namespace {

PixelRect grown(PixelRect r, int by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

bool meet(const PixelRect& a, const PixelRect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not meet. With one
    // grown by kJoinGap, a gap of 11 pixels joins and one of 12 does not.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

PixelRect joined(const PixelRect& a, const PixelRect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect clamped(const PixelRect& r, const PixelRect& to) {
    int x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
    int x1 = std::min(r.x + r.w, to.x + to.w), y1 = std::min(r.y + r.h, to.y + to.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

long long area(const PixelRect& r) {
    // Widened before multiplying, so that a large area does not overflow an int.
    return static_cast<long long>(r.w) * r.h;
}

// Areas apart by less than this are drawn as one: each area replays the
// whole list's clips, so a few larger areas cost less than many small ones.
constexpr int kJoinGap = 12;
// With more areas than this, all become one bounding box, which bounds the pairwise joining below.
constexpr std::size_t kMaxAreas = 48;
// Past this share of the picture, drawing it whole costs about the same.
constexpr double kWholeShare = 0.6;

}  // namespace

// Returns nothing when the whole picture should be drawn, and an empty list when no damage falls
// inside it. The areas returned are usually larger than the damage given, as they are grown,
// joined and widened to whole pixels.
std::optional<std::vector<Rect>> PixelCanvas::damage_areas(const std::vector<Rect>& damage) {
    PixelRect picture = cover(letterbox_.picture());
    std::vector<PixelRect> px;
    px.reserve(damage.size());
    for (const Rect& r : damage) {
        // A pixel more on each side: shapes are snapped to the nearest pixel
        // and clips to the pixels they touch.
        PixelRect p = clamped(grown(cover(letterbox_.to_physical(r)), 1), picture);
        if (p.w > 0 && p.h > 0) px.push_back(p);
    }
    if (px.size() > kMaxAreas) {
        PixelRect all = px.front();
        for (const PixelRect& p : px)
            all = joined(all, p);
        px = {all};
    }
    // A joined box can reach areas that were apart from both its parts, so the search starts over
    // after each join. It ends because every join removes one area.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < px.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < px.size(); ++j) {
                if (!meet(grown(px[i], kJoinGap), px[j])) continue;
                px[i] = joined(px[i], px[j]);
                px.erase(px.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    // The areas left are apart from each other by now, so the sum counts no pixel twice.
    long long covered = 0;
    for (const PixelRect& p : px)
        covered += area(p);
    if (static_cast<double>(covered) > kWholeShare * static_cast<double>(area(picture)))
        return std::nullopt;
    std::vector<Rect> out;
    out.reserve(px.size());
    for (const PixelRect& p : px) {
        Vec2 a = letterbox_.to_logical({static_cast<float>(p.x), static_cast<float>(p.y)});
        Vec2 b =
            letterbox_.to_logical({static_cast<float>(p.x + p.w), static_cast<float>(p.y + p.h)});
        out.push_back({a.x, a.y, b.x - a.x, b.y - a.y});
    }
    drawn_ = std::move(px);
    return out;
}

std::optional<std::vector<PixelRect>> PixelCanvas::take_drawn_areas() {
    auto out = std::move(drawn_);
    // A moved-from optional still holds a value, so without the reset the next ask would get an
    // empty list instead of nothing.
    drawn_.reset();
    return out;
}

std::size_t PixelCanvas::LayoutKeyHash::operator()(const LayoutKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.box_w, k.box_h, k.px, k.min_px, k.bold ? 1 : 0, k.wrap ? 1 : 0})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

int PixelCanvas::pixel_size(float size) const {
    // Never 0, however small the text: 0.2 at scale 2 rounds to 0 and becomes 1.
    return std::max(1, static_cast<int>(std::lround(size * letterbox_.scale)));
}

const TextLayout& PixelCanvas::layout(std::string_view utf8, int box_w, int box_h, int px,
                                      int min_px, bool bold, bool wrap) {
    // Sizes in the key are in output pixels, so a change of scale that alters them finds no old
    // layout. The reference returned holds until a later insert evicts the entry or
    // forget_layouts() clears the cache.
    LayoutKey key{std::string(utf8), box_w, box_h, px, min_px, bold, wrap};
    if (const TextLayout* l = layouts_.find(key)) return *l;
    TextLayout l = layout_text(utf8, box_w, box_h, px, min_px, wrap, measure(bold));
    return layouts_.insert(std::move(key), std::move(l));
}

void PixelCanvas::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    // Checked before the layout, so text that cannot show is neither measured nor cached.
    if (utf8.empty() || style.color.a == 0 || box.w <= 0 || box.h <= 0 || clipped_out()) return;
    Rect p = letterbox_.to_physical(box);
    // Half a pixel of slack, so that a box sized to its text in logical
    // units is not found too small by rounding.
    int box_w = static_cast<int>(std::floor(p.w + 0.5f));
    int box_h = static_cast<int>(std::floor(p.h + 0.5f));
    const TextLayout& l = layout(utf8, box_w, box_h, pixel_size(style.size),
                                 pixel_size(style.min_size), style.bold, style.wrap);
    // Text that does not fit even after layout is cut at its box. The clip must be popped below,
    // so nothing may return in between.
    if (!l.fits) push_clip(box);
    int skip = measure(style.bold).line_skip(l.px);
    int y = static_cast<int>(std::lround(text_top(p, l.height, style.v)));
    for (const std::string& line : l.lines) {
        // An empty line draws nothing but still takes up its height.
        if (!line.empty()) draw_line(Line{line, p, style.h, y, l.px, style.bold, style.color});
        y += skip;
    }
    if (!l.fits) pop_clip();
}

Vec2 PixelCanvas::measure_text(std::string_view utf8, float size, bool bold) {
    // Measured at the rounded pixel size that draw_text() uses, then divided by the scale, so a
    // box made from the result matches the text as drawn.
    TextMeasure& m = measure(bold);
    int px = pixel_size(size);
    return Vec2{static_cast<float>(m.width(utf8, px)), static_cast<float>(m.line_height(px))} /
           letterbox_.scale;
}

}  // namespace core
