#pragma once

#include <SDL.h>

namespace sdl {

// Fills a rectangle of a 32-bit surface with 8-bit channels with a colour,
// blended (SDL_BLENDMODE_BLEND) where it is translucent, giving exactly the
// pixels of SDL's own software fills at a fraction of their cost: SDL blends
// pixel by pixel through generic macros, and fills opaque rectangles with
// stores that bypass the cache. The rectangle is cut to the surface's clip
// rectangle. False, and nothing drawn, for a surface of another layout.
bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);

// Blends a colour over a rectangle of such a surface through a coverage
// mask (one byte a pixel, 255 for full, `stride` bytes a row, its first byte
// at the rectangle's top left), with exactly the pixels that SDL's software
// renderer gives for a white texture of that alpha tinted to the colour
// (colour and alpha modulation, SDL_BLENDMODE_BLEND). Cut to the surface's
// clip rectangle; false, and nothing drawn, for a surface of another layout.
bool blend_coverage(SDL_Surface* surface, const SDL_Rect& rect, const Uint8* coverage, int stride,
                    SDL_Color color);

}  // namespace sdl
