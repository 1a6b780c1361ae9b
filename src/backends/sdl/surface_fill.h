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

}  // namespace sdl
