#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "backends/core/shape_spans.h"

namespace sdl {

// Fills a rectangle of a 32-bit surface with 8-bit channels with a colour,
// blended (SDL_BLENDMODE_BLEND) where it is translucent, giving exactly the
// pixels of SDL's own software fills at a fraction of their cost: SDL blends
// pixel by pixel through generic macros, and fills opaque rectangles with
// stores that bypass the cache. The rectangle is cut to the surface's clip
// rectangle. False, and nothing drawn, for a surface of another layout.
bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
// The same for many rectangles at once.
bool fill_surface(SDL_Surface* surface, const SDL_Rect* rects, int count, SDL_Color color);

// A colour over a pixel it covers in part, for one surface format (with
// 8-bit channels): what it adds to each channel, in place in a pixel, as
// SDL's software renderer blends a white texture of that coverage as alpha,
// tinted to the colour (colour and alpha modulation, SDL_BLENDMODE_BLEND).
Uint32 edge_pixel(const SDL_PixelFormat& format, SDL_Color color, Uint8 coverage);

// A shape's runs blended into such a surface with its top left at (x, y):
// whole pixels as fill_surface fills them, partly covered ones from `edge`
// (one for each of the runs' coverage bytes, made for the surface's format),
// giving the pixels of SDL's tinted blit. Cut to the surface's clip
// rectangle; false, and nothing drawn, for a surface of another layout.
bool blend_spans(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                 const Uint32* edge, SDL_Color color);

// Pixels drawn over a plain colour, kept as the box they were drawn in for
// the last two colours (and opacities) they were drawn over.
struct OverPlain {
    struct Box {
        Uint32 under = 0;
        Uint8 alpha = 255;  // the drawing's opacity
        std::vector<Uint32> pixels;
    };
    std::array<Box, 2> boxes;
    int next = 0;  // the box made next
};

// A see-through shape as blend_spans draws it over a plain colour, its whole
// box kept.
using ShapeOverPlain = OverPlain;

// The same as blend_spans where every pixel of the shape's box that the clip
// leaves has one value: that box as blended over it, copied, made the first
// time into `kept`. False, with nothing drawn, where the box is not plain
// or the surface is of another layout.
bool copy_shape_over_plain(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                           const Uint32* edge, SDL_Color color, ShapeOverPlain& kept);

// A line of text's runs (its alpha as coverage) in its colour, with its top
// left at (x, y), into a surface of the window's layout (32 bits, red, green
// and blue bytes from the top, no alpha), with exactly the pixels of SDL's
// blit of the line's texture at full opacity: whole pixels copied, and each
// channel of the others (s * a >> 8) + (d * (255 - a) >> 8). Only the glyphs'
// pixels are touched. Cut to the surface's clip rectangle; false, and
// nothing drawn, for a surface of another layout.
bool blend_text(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans, SDL_Color color);

// A line of text as blend_text draws it over a plain colour, the box its
// glyphs touch kept.
struct TextOverPlain : OverPlain {
    SDL_Rect ink{0, 0, -1, -1};  // within the line; w < 0: not found yet
};

// The same as blend_text where every pixel of the box the line's glyphs
// touch that the clip leaves has one value: that box as drawn over it, copied whole, made the
// first time into `kept`. A see-through colour gives the pixels of SDL's
// blit of the line at that opacity. False, with nothing drawn, where the box
// is not plain or the surface is of another layout.
bool copy_text_over_plain(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                          SDL_Color color, TextOverPlain& kept);

}  // namespace sdl
