#pragma once

#include <SDL.h>

#include "backends/core/shape_spans.h"

namespace sdl {

// Fills a rectangle of a 32-bit surface with 8-bit channels with a colour,
// blended (SDL_BLENDMODE_BLEND) where it is translucent, giving exactly the
// pixels of SDL's own software fills at a fraction of their cost: SDL blends
// pixel by pixel through generic macros, and fills opaque rectangles with
// stores that bypass the cache. The rectangle is cut to the surface's clip
// rectangle. False, and nothing drawn, for a surface of another layout.
bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

// A colour's alpha at a pixel of this coverage, and its premultiplied
// share of each channel, as SDL's tinted blit computes them: 0xAARRGGBB.
Uint32 premultiply(SDL_Color color, Uint8 coverage);

// A shape's runs blended into such a surface with its top left at (x, y):
// whole pixels as fill_surface fills them, partly covered ones from their
// premultiplied colour (`edge`, one for each of the runs' coverage bytes),
// giving exactly the pixels that SDL's software renderer gives for a white
// texture of that coverage as alpha tinted to the colour (colour and alpha
// modulation, SDL_BLENDMODE_BLEND). Cut to the surface's clip rectangle;
// false, and nothing drawn, for a surface of another layout.
bool blend_spans(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                 const Uint32* edge, SDL_Color color);

}  // namespace sdl
