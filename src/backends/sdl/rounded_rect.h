#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "backends/core/lru_cache.h"
#include "backends/sdl/solid_fill.h"
#include "engine/geometry.h"

namespace sdl {

// How much of a pixel, whose centre is at (x, y) from the outer corner,
// belongs to the top-left corner of a rounded rectangle of this radius, or
// of its border `width` wide (0: the filled shape). Edges on pixel
// boundaries cover whole pixels; the curve gets a one-pixel soft edge.
float corner_coverage(float x, float y, float radius, int width);

// Rounded rectangles, filled or framed, in physical pixels, on whole-pixel
// edges. The corners come from small coverage textures made once per radius
// and border width and tinted when drawn, the straight parts are plain
// rectangles, and no two pieces overlap, so translucent shapes blend evenly.
// (SDL's software renderer snaps triangle corners to whole pixels, which
// rules out smoothing the edges with triangles.)
class RoundedRects {
  public:
    RoundedRects(SDL_Renderer* renderer, SolidFill& solid) : renderer_(renderer), solid_(solid) {}
    RoundedRects(const RoundedRects&) = delete;
    RoundedRects& operator=(const RoundedRects&) = delete;

    // width 0 fills; a border as wide as half the shape fills it too.
    void draw(const SDL_Rect& r, float radius, int width, SDL_Color color);
    void clear() { corners_.clear(); }
    std::size_t textures() const { return corners_.size(); }

  private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Corners {
        std::unique_ptr<SDL_Texture, Destroy> texture;  // made when first drawn through SDL
        std::vector<Uint8> coverage;                    // 2 box x 2 box
        int box = 0;                                    // each corner's square, in pixels
    };

    Corners* corners(float radius, int width);
    SDL_Texture* texture_of(Corners& corners);

    SDL_Renderer* renderer_;
    SolidFill& solid_;
    // Key: the radius in quarter pixels, and the border width.
    core::LruCache<long long, Corners> corners_{64};
};

}  // namespace sdl
