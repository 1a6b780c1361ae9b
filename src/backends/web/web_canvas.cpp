#include "backends/web/web_canvas.h"

#include <algorithm>
#include <cmath>

#include "backends/web/web_js.h"

namespace web {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

namespace {

// Enough for every label of a screen and the board's letters and numbers;
// when full, the cache starts again rather than growing without end.
constexpr std::size_t kMaxLayouts = 600;
constexpr std::size_t kMaxWidths = 4000;

std::uint32_t pack(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// Shapes sit on whole pixels, each edge rounded to the nearest, so that
// shapes that touch in logical units touch on the screen too.
Rect snap(Rect r) {
    float x0 = std::round(r.x);
    float y0 = std::round(r.y);
    float x1 = std::round(r.x + r.w);
    float y1 = std::round(r.y + r.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a rectangle covers, rounded outwards.
Rect cover(Rect r) {
    float x0 = std::floor(r.x);
    float y0 = std::floor(r.y);
    float x1 = std::ceil(r.x + std::max(r.w, 0.f));
    float y1 = std::ceil(r.y + std::max(r.h, 0.f));
    return {x0, y0, x1 - x0, y1 - y0};
}

int length(std::string_view s) {
    return static_cast<int>(s.size());
}

}  // namespace

int BrowserTextMeasure::width(std::string_view utf8, int px) {
    std::string key(utf8);
    key.push_back('\0');
    key += std::to_string(px);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    if (widths_.size() >= kMaxWidths) widths_.clear();
    // The desktop's face advances by whole pixels, glyph by glyph, so the
    // sum of each glyph's rounded advance gives the desktop's widths (and so
    // its line breaks and sizes) far more closely than the browser's own
    // width of the whole text.
    int w = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t n = 1;
        auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        n = std::min(n, utf8.size() - at);
        w += advance(utf8.substr(at, n), px);
        at += n;
    }
    widths_.emplace(std::move(key), w);
    return w;
}

int BrowserTextMeasure::advance(std::string_view glyph, int px) {
    std::string key(glyph);
    key.push_back('\0');
    key += std::to_string(px);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    if (advances_.size() >= kMaxWidths) advances_.clear();
    int a = static_cast<int>(std::lround(cw_text_width(glyph.data(), length(glyph), px, bold_)));
    advances_.emplace(std::move(key), a);
    return a;
}

const BrowserTextMeasure::Metrics& BrowserTextMeasure::metrics(int px) {
    if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
    double m[2] = {0, 0};
    cw_font_metrics(px, bold_, m);
    Metrics out;
    // Whole pixels rounded up, as the desktop's face gives them.
    out.ascent = static_cast<int>(std::ceil(m[0] - 1e-3));
    out.height = std::max(1, static_cast<int>(std::ceil(m[0] + m[1] - 1e-3)));
    return metrics_.emplace(px, out).first->second;
}

int BrowserTextMeasure::line_height(int px) {
    return metrics(px).height;
}

int BrowserTextMeasure::ascent(int px) {
    return metrics(px).ascent;
}

void BrowserTextMeasure::forget() {
    widths_.clear();
    advances_.clear();
    metrics_.clear();
}

WebCanvas::WebCanvas() {
    cw_attach();
    fit_output();
}

void WebCanvas::fit_output(engine::Vec2 logical) {
    int size[2] = {0, 0};
    cw_output_size(size);
    letterbox_ = sdl::fit_letterbox(size[0], size[1], logical);
    // Pixel sizes change with the scale, so the laid out lines do too.
    layouts_.clear();
}

void WebCanvas::forget_text() {
    regular_.forget();
    bold_.forget();
    layouts_.clear();
}

void WebCanvas::begin_frame() {
    clips_.clear();
    picture_clipped_ = false;
    cw_begin();
}

int WebCanvas::pixel_size(float size) const {
    return std::max(1, static_cast<int>(std::lround(size * letterbox_.scale)));
}

void WebCanvas::clear(Color c) {
    begin_frame();
    c.a = 255;
    if (letterbox_.has_bars()) {
        // Only the bars are black: filling the whole output first would
        // write every pixel of a phone's screen twice, a cost software
        // raster feels.
        Rect p = cover(letterbox_.picture());
        auto ow = static_cast<float>(letterbox_.output_w);
        auto oh = static_cast<float>(letterbox_.output_h);
        std::uint32_t black = pack(Color{0, 0, 0, 255});
        if (p.y > 0) cw_fill_rect(0, 0, ow, p.y, black);
        if (p.y + p.h < oh) cw_fill_rect(0, p.y + p.h, ow, oh - (p.y + p.h), black);
        if (p.x > 0) cw_fill_rect(0, p.y, p.x, p.h, black);
        if (p.x + p.w < ow) cw_fill_rect(p.x + p.w, p.y, ow - (p.x + p.w), p.h, black);
        cw_fill_rect(p.x, p.y, p.w, p.h, pack(c));
        // Nothing of the picture reaches into the bars.
        clips_.push_back(Clip{p, false});
        cw_push_clip(p.x, p.y, p.w, p.h);
        picture_clipped_ = true;
    } else {
        cw_fill_rect(0, 0, letterbox_.output_w, letterbox_.output_h, pack(c));
    }
}

void WebCanvas::fill_rect(Rect r, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    Rect p = snap(letterbox_.to_physical(r));
    cw_fill_rect(p.x, p.y, p.w, p.h, pack(c));
}

void WebCanvas::fill_rounded_rect(Rect r, float radius, Color c) {
    if (radius <= 0) return fill_rect(r, c);
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    Rect p = snap(letterbox_.to_physical(r));
    cw_fill_rounded(p.x, p.y, p.w, p.h, radius * letterbox_.scale, pack(c));
}

void WebCanvas::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0 || clipped_out()) return;
    // Borders are whole pixels wide; a thinner one is drawn one pixel wide
    // and fainter, as on the desktop.
    float w = width * letterbox_.scale;
    if (w < 1) c.a = static_cast<std::uint8_t>(std::lround(c.a * w));
    int pixels = std::max(1, static_cast<int>(std::lround(w)));
    Rect p = snap(letterbox_.to_physical(r));
    cw_stroke_rounded(p.x, p.y, p.w, p.h, radius * letterbox_.scale, pixels, pack(c));
}

const sdl::TextLayout& WebCanvas::layout(std::string_view utf8, int box_w, int box_h, int px,
                                         int min_px, bool bold, bool wrap) {
    std::string key(utf8);
    for (int v : {box_w, box_h, px, min_px, bold ? 1 : 0, wrap ? 1 : 0}) {
        key.push_back('\0');
        key += std::to_string(v);
    }
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxLayouts) layouts_.clear();
    sdl::TextLayout l = sdl::layout_text(utf8, box_w, box_h, px, min_px, wrap, measure(bold));
    return layouts_.emplace(std::move(key), std::move(l)).first->second;
}

void WebCanvas::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    if (utf8.empty() || style.color.a == 0 || box.w <= 0 || box.h <= 0 || clipped_out()) return;
    Rect p = letterbox_.to_physical(box);
    // Half a pixel of slack, so that a box sized to its text in logical
    // units is not found too small by rounding.
    int box_w = static_cast<int>(std::floor(p.w + 0.5f));
    int box_h = static_cast<int>(std::floor(p.h + 0.5f));
    const sdl::TextLayout& l = layout(utf8, box_w, box_h, pixel_size(style.size),
                                      pixel_size(style.min_size), style.bold, style.wrap);
    if (!l.fits) push_clip(box);
    BrowserTextMeasure& m = measure(style.bold);
    int skip = m.line_skip(l.px);
    int ascent = m.ascent(l.px);
    int y = static_cast<int>(std::lround(sdl::text_top(p, l.height, style.v)));
    for (const std::string& line : l.lines) {
        if (!line.empty()) {
            float w = static_cast<float>(m.width(line, l.px));
            float left = sdl::line_left(p, w, style.h);
            cw_fill_text(line.data(), length(line), std::round(left), y + ascent, l.px, style.bold,
                         pack(style.color));
        }
        y += skip;
    }
    if (!l.fits) pop_clip();
}

Vec2 WebCanvas::measure_text(std::string_view utf8, float size, bool bold) {
    BrowserTextMeasure& m = measure(bold);
    int px = pixel_size(size);
    return Vec2{static_cast<float>(m.width(utf8, px)), static_cast<float>(m.line_height(px))} /
           letterbox_.scale;
}

void WebCanvas::push_clip(Rect r) {
    Rect c = cover(letterbox_.to_physical(r));
    if (!clips_.empty()) c = c.intersect(clips_.back().r);
    Clip clip{c, c.w <= 0 || c.h <= 0};
    clips_.push_back(clip);
    cw_push_clip(c.x, c.y, std::max(c.w, 0.f), std::max(c.h, 0.f));
}

void WebCanvas::pop_clip() {
    // The picture's own clip, pushed by clear, stays to the end of the frame.
    std::size_t floor = picture_clipped_ ? 1 : 0;
    if (clips_.size() <= floor) return;
    clips_.pop_back();
    cw_pop_clip();
}

}  // namespace web
