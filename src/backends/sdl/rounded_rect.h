#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "backends/core/lru_cache.h"
#include "backends/core/shape_cache.h"
#include "backends/core/shape_spans.h"
#include "backends/sdl/solid_fill.h"
#include "backends/sdl/surface_fill.h"
#include "engine/geometry.h"

namespace sdl {

// Rounded rectangles, filled or framed, in physical pixels, on whole-pixel
// edges. Drawn straight into the picture, a shape is copied from the shape
// cache: its runs of whole pixels and its soft edge premultiplied by its
// colour, made once, so that a frame writes each pixel once and works out
// only the edge's blend. Through SDL instead, the corners come from small
// coverage textures made once per radius and border width and tinted when
// drawn, the straight parts are plain rectangles, and no two pieces overlap,
// so translucent shapes blend evenly. (SDL's software renderer snaps
// triangle corners to whole pixels, which rules out smoothing the edges
// with triangles.)
class RoundedRects {
  public:
    RoundedRects(SDL_Renderer* renderer, SolidFill& solid) : renderer_(renderer), solid_(solid) {}
    RoundedRects(const RoundedRects&) = delete;
    RoundedRects& operator=(const RoundedRects&) = delete;

    // width 0 fills; a border as wide as half the shape fills it too.
    void draw(const SDL_Rect& r, float radius, int width, SDL_Color color);
    void clear() {
        corners_.clear();
        shapes_.clear();
    }
    std::size_t textures() const { return corners_.size(); }
    std::size_t shapes() const { return shapes_.size(); }

  private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Corners {
        std::unique_ptr<SDL_Texture, Destroy> texture;  // made when first drawn through SDL
        core::CornerMask mask;
    };
    // A shape in its colour, ready to copy.
    struct Painted {
        core::ShapeSpans spans;
        Uint32 format = 0;         // the surface format the edge is made for
        std::vector<Uint32> edge;  // one for each coverage byte
        // A small see-through shape (a tile's shadow) is mostly drawn over
        // the plain background, many times a frame.
        ShapeOverPlain over_plain;
    };

    Painted& painted(const core::ShapeKey& key, SDL_Color color, const SDL_PixelFormat& format);
    void draw_through_sdl(const SDL_Rect& r, const core::ShapeKey& key, SDL_Color color);
    Corners* corners(const core::ShapeKey& key);
    SDL_Texture* texture_of(Corners& corners);

    SDL_Renderer* renderer_;
    SolidFill& solid_;
    // Key: the radius in 1/256 pixels, and the border width.
    core::LruCache<long long, Corners> corners_{64};
    // Every shape of a few screens, in a few megabytes at most.
    core::ShapeCache<Painted> shapes_{2 << 20, 1LL << 40};
};

}  // namespace sdl
