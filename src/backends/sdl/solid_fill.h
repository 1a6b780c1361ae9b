#pragma once

#include <SDL.h>

#include <memory>

#include "backends/core/lru_cache.h"

namespace sdl {

// Plain rectangles of one colour. SDL's software renderer fills slowly: opaque
// rectangles with streaming stores that bypass the cache, translucent ones
// pixel by pixel. Where the picture's surface is known (a window's, or one
// given), fills go straight into it, with the same pixels (see
// fill_surface). Otherwise an opaque fill stretches a one-pixel texture of
// the colour, which is also faster than SDL's, and other renderers fill as
// usual.
class SolidFill {
  public:
    explicit SolidFill(SDL_Renderer* renderer);
    SolidFill(const SolidFill&) = delete;
    SolidFill& operator=(const SolidFill&) = delete;

    void fill(const SDL_Rect* rects, int count, SDL_Color color);
    void fill(const SDL_Rect& rect, SDL_Color color) { fill(&rect, 1, color); }
    // After the renderer lost its textures (a device reset).
    void clear() { swatches_.clear(); }
    // The surface a software renderer made by SDL_CreateSoftwareRenderer
    // draws into, which SDL does not tell; a window's is found on its own.
    void set_target(SDL_Surface* surface) { target_ = surface; }
    // Whether the picture drawn stays from one frame to the next: a
    // surface drawn on one to one does, a GPU's back buffer does not.
    bool keeps_pixels() { return target_surface() != nullptr; }
    // The fill straight into the surface, after what the renderer queued;
    // false, with nothing drawn, where that cannot be done.
    bool fill_in_surface(const SDL_Rect* rects, int count, SDL_Color color);
    // Runs draw on the surface, after what the renderer queued and cut to
    // the renderer's clip, where drawing straight into it can be done; draw
    // gives false for a surface it cannot draw on. False when nothing was
    // drawn.
    template <class Draw>
    bool in_surface(Draw&& draw);

  private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, Destroy>;

    SDL_Texture* swatch(SDL_Color color);
    // The surface being drawn on, when the renderer draws on it one to one.
    SDL_Surface* target_surface();
    // The clip the renderer has, within the surface; false when empty.
    bool clip_in(const SDL_Surface& surface, SDL_Rect& clip) const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    SDL_Surface* target_ = nullptr;
    core::LruCache<Uint32, TexturePtr> swatches_{64};  // key: 0xRRGGBB
};

template <class Draw>
bool SolidFill::in_surface(Draw&& draw) {
    SDL_Surface* surface = target_surface();
    if (!surface) return false;
    SDL_Rect clip{};
    if (!clip_in(*surface, clip)) return true;
    // What the renderer has queued lands first, so that this goes over it.
    SDL_RenderFlush(renderer_);
    SDL_Rect kept = surface->clip_rect;
    SDL_SetClipRect(surface, &clip);
    bool done = draw(surface);
    SDL_SetClipRect(surface, &kept);
    return done;
}

}  // namespace sdl
