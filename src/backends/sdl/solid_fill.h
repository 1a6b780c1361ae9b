#pragma once

#include <SDL.h>

#include <memory>

#include "backends/sdl/lru_cache.h"

namespace sdl {

// Plain rectangles of one colour. SDL's software renderer fills with
// streaming stores that bypass the cache, which makes rectangles of a few
// dozen pixels across several times slower per pixel than a full clear;
// stretching a one-pixel texture of the colour gives the same pixels at a
// fraction of the cost. Translucent fills and other renderers fill as usual.
class SolidFill {
  public:
    explicit SolidFill(SDL_Renderer* renderer);
    SolidFill(const SolidFill&) = delete;
    SolidFill& operator=(const SolidFill&) = delete;

    void fill(const SDL_Rect* rects, int count, SDL_Color color);
    void fill(const SDL_Rect& rect, SDL_Color color) { fill(&rect, 1, color); }
    // After the renderer lost its textures (a device reset).
    void clear() { swatches_.clear(); }

  private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, Destroy>;

    SDL_Texture* swatch(SDL_Color color);

    SDL_Renderer* renderer_;
    bool software_ = false;
    LruCache<Uint32, TexturePtr> swatches_{64};  // key: 0xRRGGBB
};

}  // namespace sdl
