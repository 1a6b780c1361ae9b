#include "backends/sdl/surface_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace sdl {

namespace {

// SDL's blend arithmetic: products divided by 255, rounding down.
unsigned mul255(unsigned a, unsigned b) {
    return a * b / 255;
}

bool has_byte_channels(const SDL_PixelFormat& f) {
    auto byte_mask = [](Uint32 mask, Uint8 shift) {
        return mask == (0xFFu << shift) && shift % 8 == 0;
    };
    return f.BytesPerPixel == 4 && byte_mask(f.Rmask, f.Rshift) && byte_mask(f.Gmask, f.Gshift) &&
           byte_mask(f.Bmask, f.Bshift) && (f.Amask == 0 || byte_mask(f.Amask, f.Ashift));
}

}  // namespace

bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &surface->clip_rect, &area)) return true;
    if (color.a == 0) return true;
    const SDL_PixelFormat& f = *surface->format;
    const unsigned a = color.a;
    const std::uint16_t keep = static_cast<std::uint16_t>(255 - a);
    // The colour's share of each channel, in place in a pixel; an RGB
    // format's unused byte comes out 0, as SDL writes it.
    const Uint32 added = mul255(color.r, a) << f.Rshift | mul255(color.g, a) << f.Gshift |
                         mul255(color.b, a) << f.Bshift | (f.Amask ? a << f.Ashift : 0);
    const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    // The same for a run of pixels, byte by byte, so that the loop below
    // works on whole vectors.
    constexpr int kRun = 8;
    std::uint8_t add[kRun * 4];
    std::uint8_t mask[kRun * 4];
    for (int i = 0; i < kRun; ++i) {
        std::memcpy(add + 4 * i, &added, 4);
        std::memcpy(mask + 4 * i, &kept, 4);
    }
    // keep * v stays below 2^16, and for such x, x / 255 is
    // (x + 1 + (x >> 8)) >> 8.
    auto blend = [keep](std::uint8_t v, std::uint8_t plus, std::uint8_t m) {
        auto x = static_cast<std::uint16_t>(v * keep);
        return static_cast<std::uint8_t>(
            (static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8) + plus) & m);
    };

    bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    auto* base = static_cast<std::uint8_t*>(surface->pixels);
    if (color.a == 255) {
        for (int y = area.y; y < area.y + area.h; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            std::fill_n(row + area.x, area.w, added);
        }
        if (locked) SDL_UnlockSurface(surface);
        return true;
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::uint8_t* p = base + static_cast<std::ptrdiff_t>(y) * surface->pitch + area.x * 4;
        int n = area.w * 4;
        int i = 0;
        for (; i + kRun * 4 <= n; i += kRun * 4)
            for (int j = 0; j < kRun * 4; ++j)
                p[i + j] = blend(p[i + j], add[j], mask[j]);
        for (int j = 0; i < n; ++i, ++j)
            p[i] = blend(p[i], add[j], mask[j]);
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

bool blend_coverage(SDL_Surface* surface, const SDL_Rect& rect, const Uint8* coverage, int stride,
                    SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &surface->clip_rect, &area) || color.a == 0) return true;
    const SDL_PixelFormat& f = *surface->format;
    const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    auto part = [](Uint32 pixel, Uint8 shift) { return pixel >> shift & 0xFFu; };
    const Uint32 solid = Uint32{color.r} << f.Rshift | Uint32{color.g} << f.Gshift |
                         Uint32{color.b} << f.Bshift | (f.Amask ? 0xFFu << f.Ashift : 0);

    bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        const Uint8* cov = coverage + static_cast<std::ptrdiff_t>(y - rect.y) * stride - rect.x;
        for (int x = area.x; x < area.x + area.w; ++x) {
            unsigned c = cov[x];
            if (c == 0) continue;
            if (c == 255 && color.a == 255) {
                row[x] = solid;  // most of a corner: nothing shows through
                continue;
            }
            // SDL's arithmetic: the alpha modulated, the colour premultiplied
            // by it, and what shows through kept in proportion.
            unsigned a = mul255(c, color.a);
            unsigned keep = 255u - a;
            auto blend = [&](unsigned src, unsigned dst) {
                return (a < 255 ? mul255(src, a) : src) + mul255(keep, dst);
            };
            Uint32 p = row[x];
            Uint32 out = blend(color.r, part(p, f.Rshift)) << f.Rshift |
                         blend(color.g, part(p, f.Gshift)) << f.Gshift |
                         blend(color.b, part(p, f.Bshift)) << f.Bshift;
            if (f.Amask) out |= (a + mul255(keep, part(p, f.Ashift))) << f.Ashift;
            row[x] = out & kept;
        }
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace sdl
