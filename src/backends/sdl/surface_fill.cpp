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

// A colour's fill of runs of pixels of one surface format: stored where it
// is opaque, blended as SDL blends (SDL_BLENDMODE_BLEND) where it is not.
class RunFill {
  public:
    RunFill(const SDL_PixelFormat& f, SDL_Color color) : opaque_(color.a == 255) {
        const unsigned a = color.a;
        keep_ = static_cast<std::uint16_t>(255 - a);
        // The colour's share of each channel, in place in a pixel; an RGB
        // format's unused byte comes out 0, as SDL writes it.
        added_ = mul255(color.r, a) << f.Rshift | mul255(color.g, a) << f.Gshift |
                 mul255(color.b, a) << f.Bshift | (f.Amask ? a << f.Ashift : 0);
        const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
        // The same for a run of pixels, byte by byte, so that the loop below
        // works on whole vectors.
        for (int i = 0; i < kRun; ++i) {
            std::memcpy(add_ + 4 * i, &added_, 4);
            std::memcpy(mask_ + 4 * i, &kept, 4);
        }
    }

    void operator()(Uint32* pixels, int count) const {
        if (opaque_) {
            std::fill_n(pixels, count, added_);
            return;
        }
        auto* p = reinterpret_cast<std::uint8_t*>(pixels);
        // keep * v stays below 2^16, and for such x, x / 255 is
        // (x + 1 + (x >> 8)) >> 8.
        auto blend = [k = keep_](std::uint8_t v, std::uint8_t plus, std::uint8_t m) {
            auto x = static_cast<std::uint16_t>(v * k);
            return static_cast<std::uint8_t>(
                (static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8) + plus) & m);
        };
        int n = count * 4;
        int i = 0;
        for (; i + kRun * 4 <= n; i += kRun * 4)
            for (int j = 0; j < kRun * 4; ++j)
                p[i + j] = blend(p[i + j], add_[j], mask_[j]);
        for (int j = 0; i < n; ++i, ++j)
            p[i] = blend(p[i], add_[j], mask_[j]);
    }

  private:
    static constexpr int kRun = 8;
    bool opaque_;
    std::uint16_t keep_ = 0;
    Uint32 added_ = 0;
    std::uint8_t add_[kRun * 4];
    std::uint8_t mask_[kRun * 4];
};

Uint32* row_of(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Each byte of a pixel times keep / 255, rounded down as SDL does, two
// bytes at a time: keep * v stays below 2^16, and for such x, x / 255 is
// (x + 1 + (x >> 8)) >> 8.
Uint32 scale_bytes(Uint32 pixel, Uint32 keep) {
    auto two = [keep](Uint32 v) {
        Uint32 x = v * keep;
        return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    return two(pixel & 0x00FF00FFu) | two(pixel >> 8 & 0x00FF00FFu) << 8;
}

struct Lock {
    explicit Lock(SDL_Surface* s) : surface(s), locked(SDL_MUSTLOCK(s)) {
        ok = !locked || SDL_LockSurface(s) == 0;
    }
    ~Lock() {
        if (locked && ok) SDL_UnlockSurface(surface);
    }
    SDL_Surface* surface;
    bool locked;
    bool ok = true;
};

}  // namespace

EdgePixel edge_pixel(const SDL_PixelFormat& f, SDL_Color color, Uint8 coverage) {
    // SDL's arithmetic: the alpha modulated, the colour premultiplied by it,
    // and what shows through kept in proportion. No channel overflows: the
    // colour adds at most a, the pixel keeps at most 255 - a.
    unsigned a = mul255(coverage, color.a);
    auto share = [a](unsigned c) { return a < 255 ? mul255(c, a) : c; };
    Uint32 added = share(color.r) << f.Rshift | share(color.g) << f.Gshift |
                   share(color.b) << f.Bshift | (f.Amask ? a << f.Ashift : 0);
    return {added, 255u - a};
}

bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    SDL_Rect area{};
    if (!SDL_IntersectRect(&rect, &surface->clip_rect, &area)) return true;
    if (color.a == 0) return true;
    Lock lock(surface);
    if (!lock.ok) return false;
    RunFill fill(*surface->format, color);
    for (int y = area.y; y < area.y + area.h; ++y)
        fill(row_of(surface, y) + area.x, area.w);
    return true;
}

bool blend_spans(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                 const EdgePixel* edge, SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    if (color.a == 0) return true;
    const SDL_Rect& clip = surface->clip_rect;
    int y0 = std::max(y, clip.y);
    int y1 = std::min(y + spans.h, clip.y + clip.h);
    int cx0 = clip.x;
    int cx1 = clip.x + clip.w;
    if (y0 >= y1 || x >= cx1 || x + spans.w <= cx0) return true;
    Lock lock(surface);
    if (!lock.ok) return false;
    const SDL_PixelFormat& f = *surface->format;
    const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    RunFill fill(f, color);
    for (int py = y0; py < y1; ++py) {
        Uint32* row = row_of(surface, py);
        int sy = py - y;
        for (int i = spans.rows[static_cast<std::size_t>(sy)];
             i < spans.rows[static_cast<std::size_t>(sy) + 1]; ++i) {
            const core::ShapeSpans::Run& run = spans.runs[static_cast<std::size_t>(i)];
            int a = std::max(x + run.x, cx0);
            int b = std::min(x + run.x + run.n, cx1);
            if (a >= b) continue;
            if (run.edge < 0) {
                fill(row + a, b - a);
                continue;
            }
            const EdgePixel* e = edge + run.edge + (a - x - run.x);
            for (int px = a; px < b; ++px, ++e)
                if (e->keep < 255) row[px] = (e->added + scale_bytes(row[px], e->keep)) & kept;
        }
    }
    return true;
}

}  // namespace sdl
