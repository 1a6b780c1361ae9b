#include "backends/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_check.h"

namespace sdl {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

namespace {

constexpr std::size_t kMaxLayouts = 300;

SDL_Color to_sdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Shapes sit on whole pixels, each edge rounded to the nearest, so that
// shapes that touch in logical units touch on the screen too.
SDL_Rect snap(Rect r) {
    int x0 = static_cast<int>(std::lround(r.x));
    int y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w));
    int y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a rectangle covers, rounded outwards.
SDL_Rect cover(Rect r) {
    int x0 = static_cast<int>(std::floor(r.x));
    int y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + std::max(r.w, 0.f)));
    int y1 = static_cast<int>(std::ceil(r.y + std::max(r.h, 0.f)));
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

std::size_t SdlCanvas::LayoutKeyHash::operator()(const LayoutKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    for (int v : {k.box_w, k.box_h, k.px, k.min_px, k.bold ? 1 : 0, k.wrap ? 1 : 0})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      texts_(renderer, fonts_),
      layouts_(kMaxLayouts),
      solid_(renderer),
      shapes_(renderer, solid_) {
    fit_output();
}

void SdlCanvas::fit_output(engine::Vec2 logical) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0)
        letterbox_ = fit_letterbox(w, h, logical);
}

void SdlCanvas::drop_textures() {
    texts_.clear();
    shapes_.clear();
    solid_.clear();
}

int SdlCanvas::pixel_size(float size) const {
    return std::max(1, static_cast<int>(std::lround(size * letterbox_.scale)));
}

void SdlCanvas::apply_clip() {
    // An empty clip is not handed to SDL (which may read it as no clip at
    // all); drawing stops on our side instead.
    if (!clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, &clips_.back());
    } else if (letterbox_.has_bars()) {
        SDL_Rect picture = cover(letterbox_.picture());
        SDL_RenderSetClipRect(renderer_, &picture);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlCanvas::clear(Color c) {
    ENGINE_CHECK(clips_.empty(), "a frame ended with clips still pushed");
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (letterbox_.has_bars()) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        apply_clip();
        c.a = 255;
        solid_.fill(cover(letterbox_.picture()), to_sdl(c));
    } else {
        SDL_Rect whole{0, 0, 0, 0};
        SDL_GetRendererOutputSize(renderer_, &whole.w, &whole.h);
        if (c.a == 255 && solid_.fill_in_surface(&whole, 1, to_sdl(c))) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
}

bool SdlCanvas::clipped_out() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

void SdlCanvas::fill_rect(Rect r, Color c) {
    fill_rounded_rect(r, 0, c);
}

void SdlCanvas::fill_rounded_rect(Rect r, float radius, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    shapes_.draw(snap(letterbox_.to_physical(r)), radius * letterbox_.scale, 0, to_sdl(c));
}

void SdlCanvas::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0 || clipped_out()) return;
    // Borders are whole pixels wide; a thinner one is drawn one pixel wide
    // and fainter.
    float w = width * letterbox_.scale;
    if (w < 1) c.a = static_cast<std::uint8_t>(std::lround(c.a * w));
    int pixels = std::max(1, static_cast<int>(std::lround(w)));
    shapes_.draw(snap(letterbox_.to_physical(r)), radius * letterbox_.scale, pixels, to_sdl(c));
}

const TextLayout& SdlCanvas::layout(std::string_view utf8, int box_w, int box_h, int px, int min_px,
                                    bool bold, bool wrap) {
    LayoutKey key{std::string(utf8), box_w, box_h, px, min_px, bold, wrap};
    if (const TextLayout* l = layouts_.find(key)) return *l;
    FontMeasure measure(fonts_, bold);
    TextLayout l = layout_text(utf8, box_w, box_h, px, min_px, wrap, measure);
    return layouts_.insert(std::move(key), std::move(l));
}

void SdlCanvas::draw_text(std::string_view utf8, Rect box, const TextStyle& style) {
    if (utf8.empty() || style.color.a == 0 || box.w <= 0 || box.h <= 0 || clipped_out()) return;
    Rect p = letterbox_.to_physical(box);
    // Half a pixel of slack, so that a box sized to its text in logical
    // units is not found too small by rounding.
    int box_w = static_cast<int>(std::floor(p.w + 0.5f));
    int box_h = static_cast<int>(std::floor(p.h + 0.5f));
    const TextLayout& l = layout(utf8, box_w, box_h, pixel_size(style.size),
                                 pixel_size(style.min_size), style.bold, style.wrap);
    if (!l.fits) push_clip(box);

    FontMeasure measure(fonts_, style.bold);
    int skip = measure.line_skip(l.px);
    int y = static_cast<int>(std::lround(text_top(p, l.height, style.v)));
    for (const std::string& line : l.lines) {
        if (const TextTexture* t = texts_.get(line, l.px, style.bold, to_sdl(style.color))) {
            float left = line_left(p, static_cast<float>(t->w), style.h);
            // Whole pixels: glyphs are drawn one to one, never resampled.
            SDL_Rect dst{static_cast<int>(std::lround(left)), y, t->w, t->h};
            SDL_SetTextureAlphaMod(t->texture, style.color.a);
            SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
        }
        y += skip;
    }
    if (!l.fits) pop_clip();
}

Vec2 SdlCanvas::measure_text(std::string_view utf8, float size, bool bold) {
    FontMeasure measure(fonts_, bold);
    int px = pixel_size(size);
    return Vec2{static_cast<float>(measure.width(utf8, px)),
                static_cast<float>(measure.line_height(px))} /
           letterbox_.scale;
}

void SdlCanvas::push_clip(Rect r) {
    SDL_Rect c = cover(letterbox_.to_physical(r));
    if (!clips_.empty())
        c = intersect(c, clips_.back());
    else if (letterbox_.has_bars())
        c = intersect(c, cover(letterbox_.picture()));
    clips_.push_back(c);
    apply_clip();
}

void SdlCanvas::pop_clip() {
    ENGINE_CHECK(!clips_.empty(), "pop_clip() without its push_clip()");
    if (!clips_.empty()) clips_.pop_back();
    apply_clip();
}

}  // namespace sdl
