#include "backends/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/surface_fill.h"
#include "engine/debug_check.h"

namespace sdl {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

namespace {

SDL_Color to_sdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Rect to_sdl(core::PixelRect r) {
    return {r.x, r.y, r.w, r.h};
}

core::PixelRect from_sdl(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

SDL_Rect snap(Rect r) {
    return to_sdl(core::snap(r));
}

SDL_Rect cover(Rect r) {
    return to_sdl(core::cover(r));
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts)
    : renderer_(renderer),
      fonts_(std::move(fonts)),
      texts_(renderer, fonts_),
      solid_(renderer),
      shapes_(renderer, solid_),
      backdrop_(renderer) {
    fit_output();
}

void SdlCanvas::fit_output(engine::Vec2 logical) {
    finish();
    forget_shown_backdrop();
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0)
        letterbox_ = core::fit_letterbox(w, h, logical);
}

void SdlCanvas::drop_textures() {
    pending_.clear();  // drawn on a picture that is gone
    forget_shown_backdrop();
    texts_.clear();
    shapes_.clear();
    solid_.clear();
    backdrop_.clear();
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

void SdlCanvas::drew(const SDL_Rect& r) {
    if (!shown_backdrop_ || r.w <= 0 || r.h <= 0) return;
    SDL_Rect cut = clips_.empty() ? r : intersect(r, clips_.back());
    if (cut.w <= 0 || cut.h <= 0) return;
    if (drawn_over_.w <= 0 || drawn_over_.h <= 0)
        drawn_over_ = cut;
    else
        SDL_UnionRect(&drawn_over_, &cut, &drawn_over_);
}

void SdlCanvas::start_whole_frame() {
    finish();
    ENGINE_CHECK(clips_.empty(), "a frame ended with clips still pushed");
    forget_shown_backdrop();
    note_whole_frame();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::clear(Color c) {
    start_whole_frame();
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

namespace {
// Fewer pixels than this are cleared sooner than cut out.
constexpr int kWorthAHole = 256;
}  // namespace

bool SdlCanvas::clear_around(Color c, const std::vector<engine::Covered>& hidden) {
    // Into a picture that keeps its pixels: elsewhere the fills over the
    // clear would be drawn on what the last frame left.
    if (c.a != 255 || letterbox_.has_bars() || !solid_.keeps_pixels()) return false;
    start_whole_frame();
    // The window draws a rounded fill's corners within its radius rounded
    // up; a band down it is another hole, worth one only when it is large.
    const std::vector<core::PixelRect> holes =
        core::hidden_by_fills(letterbox_, hidden, 0, kWorthAHole);
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(renderer_, &whole.w, &whole.h);
    std::vector<core::PixelRect> parts = core::around({0, 0, whole.w, whole.h}, holes);
    std::vector<SDL_Rect> rects;
    rects.reserve(parts.size());
    for (const core::PixelRect& p : parts)
        rects.push_back(to_sdl(p));
    if (!solid_.fill_in_surface(rects.data(), static_cast<int>(rects.size()), to_sdl(c))) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer_);
    }
    return true;
}

bool SdlCanvas::clipped_out() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
}

void SdlCanvas::fill_rect(Rect r, Color c) {
    fill_rounded_rect(r, 0, c);
}

core::PixelRect SdlCanvas::current_clip() const {
    if (!clips_.empty()) return from_sdl(clips_.back());
    if (letterbox_.has_bars()) return core::cover(letterbox_.picture());
    return {0, 0, static_cast<int>(letterbox_.output_w), static_cast<int>(letterbox_.output_h)};
}

void SdlCanvas::draw_pending(const std::vector<core::PixelRect>& hidden) {
    if (pending_.empty()) return;
    for (const Pending& f : pending_) {
        for (const core::PixelRect& part : core::around(f.clip, hidden)) {
            const SDL_Rect clip = to_sdl(part);
            SDL_RenderSetClipRect(renderer_, &clip);
            shapes_.draw(f.at, f.radius, 0, f.color);
        }
    }
    pending_.clear();
    apply_clip();
}

void SdlCanvas::finish() {
    draw_pending({});
}

void SdlCanvas::fill_rounded_rect(Rect r, float radius, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    SDL_Rect p = snap(letterbox_.to_physical(r));
    drew(p);
    if (c.a < 255 && solid_.keeps_pixels()) {
        // Kept to its own box, so that it is drawn only in the parts of it
        // that a later fill leaves.
        pending_.push_back({p, radius * letterbox_.scale, to_sdl(c),
                            core::intersect(current_clip(), from_sdl(p))});
        return;
    }
    // What this fill hides whole, within its clip, is left out of the
    // see-through fills before it.
    if (!pending_.empty()) {
        std::vector<core::PixelRect> hidden =
            core::hidden_by_fills(letterbox_, {{r, radius}}, 0, 0);
        const core::PixelRect clip = current_clip();
        for (core::PixelRect& h : hidden)
            h = core::intersect(h, clip);
        draw_pending(hidden);
    }
    shapes_.draw(p, radius * letterbox_.scale, 0, to_sdl(c));
}

void SdlCanvas::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0 || clipped_out()) return;
    finish();
    core::PixelBorder b = core::pixel_border(width, letterbox_.scale, c);
    SDL_Rect p = snap(letterbox_.to_physical(r));
    drew(p);
    shapes_.draw(p, radius * letterbox_.scale, b.pixels, to_sdl(b.color));
}

void SdlCanvas::draw_line(const Line& line) {
    const TextTexture* t = texts_.get(line.text, line.px, line.bold, to_sdl(line.color));
    if (!t) return;
    finish();
    float left = core::line_left(line.box, static_cast<float>(t->w), line.h);
    // Whole pixels: glyphs are drawn one to one, never resampled.
    SDL_Rect dst{static_cast<int>(std::lround(left)), line.top, t->w, t->h};
    drew(dst);
    // Opaque text straight into the picture where it can be, with the pixels
    // of SDL's blit: only the glyphs' own pixels are touched.
    // Over a plain box (a label on its button) the line drawn before over
    // that colour is copied whole, see-through or not.
    if (t->spans && solid_.in_surface([&](SDL_Surface* s) {
            return copy_text_over_plain(s, dst.x, dst.y, *t->spans, to_sdl(line.color),
                                        *t->over_plain) ||
                   (line.color.a == 255 &&
                    blend_text(s, dst.x, dst.y, *t->spans, to_sdl(line.color)));
        }))
        return;
    SDL_SetTextureAlphaMod(t->texture, line.color.a);
    SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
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

bool SdlCanvas::draw_kept_backdrop(std::size_t key, const engine::Covered& over) {
    finish();
    core::PixelRect hole;
    if (over.rect.w > 0 && over.rect.h > 0)
        hole =
            core::covered_pixels(letterbox_.to_physical(over.rect), over.radius * letterbox_.scale);
    if (!clips_.empty()) {
        // One area of a frame: the copy is cut to it.
        if (clipped_out()) return true;
        if (!backdrop_.draw(key, hole)) return false;
        drew({0, 0, static_cast<int>(letterbox_.output_w), static_cast<int>(letterbox_.output_h)});
        return true;
    }
    // In place of the frame's clear, bars included; where the picture still
    // shows this backdrop, only what was drawn over it since.
    bool restore =
        shown_backdrop_ == key && drawn_over_.w > 0 && drawn_over_.h > 0 && solid_.keeps_pixels();
    if (restore)
        SDL_RenderSetClipRect(renderer_, &drawn_over_);
    else
        SDL_RenderSetClipRect(renderer_, nullptr);
    bool drawn = backdrop_.draw(key, hole);
    apply_clip();
    if (!drawn) return false;
    note_whole_frame();
    shown_backdrop_ = key;
    drawn_over_ = {0, 0, 0, 0};
    return true;
}

bool SdlCanvas::wants_backdrop(std::size_t key) {
    return backdrop_.wants(key);
}

void SdlCanvas::keep_backdrop(std::size_t key) {
    // Only a whole frame's backdrop is whole.
    if (!clips_.empty()) return;
    finish();
    backdrop_.keep(key);
    shown_backdrop_ = key;
    drawn_over_ = {0, 0, 0, 0};
}

}  // namespace sdl
