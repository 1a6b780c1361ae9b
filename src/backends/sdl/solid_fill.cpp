/*
 * Fills rectangles by the first of three ways that works: straight into the surface the renderer
 * draws on, by stretching a cached one-pixel texture, or by SDL's own fill. The first two are for
 * software renderers, the second for opaque colours only. Whether the surface can be used is asked
 * again at each fill, since target, scale and viewport may change in between.
 */
#include "backends/sdl/solid_fill.h"

#include "backends/sdl/surface_fill.h"

namespace sdl {

SolidFill::SolidFill(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Alpha is left out of the key because fill asks for opaque colours only: 255, 128, 0 gives
// 0xFF8000.
SDL_Texture* SolidFill::swatch(SDL_Color c) {
    Uint32 key = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
    if (TexturePtr* t = swatches_.find(key)) return t->get();
    TexturePtr t(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    // A failure is not cached; fill then falls through to SDL's own fill.
    if (!t) return nullptr;
    Uint32 pixel = 0xFF000000u | key;
    SDL_UpdateTexture(t.get(), nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeNearest);
    return swatches_.insert(key, std::move(t)).get();
}

SDL_Surface* SolidFill::target_surface() {
    if (!software_) return nullptr;
    SDL_Surface* surface = target_;
    if (!surface) {
        // A software renderer on a window draws into the window's surface.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        if (!window) return nullptr;
        surface = SDL_GetWindowSurface(window);
    }
    // With a texture as render target, the drawing belongs in that texture, not in the surface.
    if (!surface || SDL_GetRenderTarget(renderer_)) return nullptr;
    // Only where a renderer pixel is a surface pixel.
    float sx = 0;
    float sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    if (sx != 1 || sy != 1 || view.x != 0 || view.y != 0 || view.w != surface->w ||
        view.h != surface->h)
        return nullptr;
    return surface;
}

// The renderer's clip is relative to its viewport; it can be used as surface coordinates because
// target_surface has required a viewport at 0, 0 and a scale of 1.
bool SolidFill::clip_in(const SDL_Surface& surface, SDL_Rect& clip) const {
    clip = {0, 0, surface.w, surface.h};
    if (!SDL_RenderIsClipEnabled(renderer_)) return true;
    SDL_Rect r{};
    SDL_RenderGetClipRect(renderer_, &r);
    return SDL_IntersectRect(&clip, &r, &clip);
}

bool SolidFill::fill_in_surface(const SDL_Rect* rects, int count, SDL_Color c) {
    return in_surface([&](SDL_Surface* surface) { return fill_surface(surface, rects, count, c); });
}

void SolidFill::fill(const SDL_Rect* rects, int count, SDL_Color c) {
    if (count <= 0 || c.a == 0) return;
    // True also when the clip leaves nothing to draw, so no slower way is tried.
    if (fill_in_surface(rects, count, c)) return;
    if (software_ && c.a == 255) {
        if (SDL_Texture* t = swatch(c)) {
            // Clipped by SDL, a stretched pixel loses its source to rounding
            // and nothing is drawn: every rectangle is cut to the clip and
            // the surface first.
            SDL_Rect bounds{0, 0, 0, 0};
            SDL_GetRendererOutputSize(renderer_, &bounds.w, &bounds.h);
            if (SDL_RenderIsClipEnabled(renderer_)) {
                SDL_Rect clip{};
                SDL_RenderGetClipRect(renderer_, &clip);
                if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return;
            }
            for (int i = 0; i < count; ++i) {
                SDL_Rect part{};
                if (SDL_IntersectRect(&rects[i], &bounds, &part))
                    SDL_RenderCopy(renderer_, t, nullptr, &part);
            }
            return;
        }
    }
    // Blending has to be set each time, as the draw state stays with the renderer between fills.
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRects(renderer_, rects, count);
}

}  // namespace sdl
