#include "backends/core/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace core {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

PixelRect snap(Rect r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect cover(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + std::max(r.w, 0.f)));
    int y1 = static_cast<int>(std::ceil(r.y + std::max(r.h, 0.f)));
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBorder pixel_border(float width, float scale, Color c) {
    float w = width * scale;
    if (w < 1) c.a = static_cast<std::uint8_t>(std::lround(c.a * w));
    return {std::max(1, static_cast<int>(std::lround(w))), c};
}

std::size_t PixelCanvas::LayoutKeyHash::operator()(const LayoutKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.box_w, k.box_h, k.px, k.min_px, k.bold ? 1 : 0, k.wrap ? 1 : 0})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

int PixelCanvas::pixel_size(float size) const {
    return std::max(1, static_cast<int>(std::lround(size * letterbox_.scale)));
}

const TextLayout& PixelCanvas::layout(std::string_view utf8, int box_w, int box_h, int px,
                                      int min_px, bool bold, bool wrap) {
    LayoutKey key{std::string(utf8), box_w, box_h, px, min_px, bold, wrap};
    if (const TextLayout* l = layouts_.find(key)) return *l;
    TextLayout l = layout_text(utf8, box_w, box_h, px, min_px, wrap, measure(bold));
    return layouts_.insert(std::move(key), std::move(l));
}

void PixelCanvas::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    if (utf8.empty() || style.color.a == 0 || box.w <= 0 || box.h <= 0 || clipped_out()) return;
    Rect p = letterbox_.to_physical(box);
    // Half a pixel of slack, so that a box sized to its text in logical
    // units is not found too small by rounding.
    int box_w = static_cast<int>(std::floor(p.w + 0.5f));
    int box_h = static_cast<int>(std::floor(p.h + 0.5f));
    const TextLayout& l = layout(utf8, box_w, box_h, pixel_size(style.size),
                                 pixel_size(style.min_size), style.bold, style.wrap);
    if (!l.fits) push_clip(box);
    int skip = measure(style.bold).line_skip(l.px);
    int y = static_cast<int>(std::lround(text_top(p, l.height, style.v)));
    for (const std::string& line : l.lines) {
        if (!line.empty()) draw_line(Line{line, p, style.h, y, l.px, style.bold, style.color});
        y += skip;
    }
    if (!l.fits) pop_clip();
}

Vec2 PixelCanvas::measure_text(std::string_view utf8, float size, bool bold) {
    TextMeasure& m = measure(bold);
    int px = pixel_size(size);
    return Vec2{static_cast<float>(m.width(utf8, px)), static_cast<float>(m.line_height(px))} /
           letterbox_.scale;
}

}  // namespace core
