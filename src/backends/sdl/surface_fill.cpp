#include "backends/sdl/surface_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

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

constexpr int kRun = 8;

// Each byte of a pixel times keep / 255, rounded down, as SDL does, two
// bytes at a time: keep * v stays below 2^16, and for such x, x / 255 is
// (x + 1 + (x >> 8)) >> 8.
Uint32 scale_bytes(Uint32 pixel, Uint32 keep) {
    auto two = [keep](Uint32 v) {
        Uint32 x = v * keep;
        return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    return two(pixel & 0x00FF00FFu) | two(pixel >> 8 & 0x00FF00FFu) << 8;
}

// The blend of see-through fills, byte by byte, so that the loop works on
// whole vectors: each byte times keep / 255, rounded down, plus the colour's
// share, masked. It is most of what such fills cost, so on x86-64 it is built
// for AVX2 as well, taken where the CPU has it, with the same arithmetic.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void blend_run(Uint32* __restrict pixels, int count, std::uint16_t keep, Uint32 added,
               Uint32 kept, const std::uint8_t* __restrict add,
               const std::uint8_t* __restrict mask) {
    // keep * v stays below 2^16, and for such x, x / 255 is
    // (x + 1 + (x >> 8)) >> 8.
    auto blend = [keep](std::uint8_t v, std::uint8_t plus, std::uint8_t m) {
        auto x = static_cast<std::uint16_t>(v * keep);
        return static_cast<std::uint8_t>(
            (static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8) + plus) & m);
    };
    auto* p = reinterpret_cast<std::uint8_t*>(pixels);
    int i = 0;
    for (; i + kRun <= count; i += kRun)
        for (int j = 0; j < kRun * 4; ++j)
            p[i * 4 + j] = blend(p[i * 4 + j], add[j], mask[j]);
    // The few left, a pixel at a time.
    for (; i < count; ++i)
        pixels[i] = (added + scale_bytes(pixels[i], keep)) & kept;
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
        kept_ = f.Rmask | f.Gmask | f.Bmask | f.Amask;
        // The same for a run of pixels, byte by byte, for blend_run.
        for (int i = 0; i < kRun; ++i) {
            std::memcpy(add_ + 4 * i, &added_, 4);
            std::memcpy(mask_ + 4 * i, &kept_, 4);
        }
    }

    void operator()(Uint32* pixels, int count) const {
        // Short runs (a border's side, a corner's) are most runs: they are
        // written here rather than through the loops made for long ones.
        if (opaque_) {
            if (count <= 4) {
                for (int i = 0; i < count; ++i)
                    pixels[i] = added_;
            } else {
                std::fill_n(pixels, count, added_);
            }
            return;
        }
        if (count < kRun) {
            for (int i = 0; i < count; ++i)
                pixels[i] = (added_ + scale_bytes(pixels[i], keep_)) & kept_;
            return;
        }
        blend_run(pixels, count, keep_, added_, kept_, add_, mask_);
    }

  private:
    bool opaque_;
    std::uint16_t keep_ = 0;
    Uint32 added_ = 0;
    Uint32 kept_ = 0;
    std::uint8_t add_[kRun * 4];
    std::uint8_t mask_[kRun * 4];
};

Uint32* row_of(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Each byte of a pixel times k / 256, rounded down, two bytes at a time.
Uint32 scale_bytes_256(Uint32 pixel, Uint32 k) {
    Uint32 lo = ((pixel & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu;
    Uint32 hi = ((pixel >> 8 & 0x00FF00FFu) * k >> 8) & 0x00FF00FFu;
    return lo | hi << 8;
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

// Hands each run of a shape's spans placed at (x, y) that the surface's clip
// leaves to draw(row, a, b, first): pixels a to b of the row, first the index
// of pixel a among the shape's edge pixels, or -1 for a run of solid pixels.
// False only when the surface cannot be locked.
template <class Draw>
bool for_each_clipped_run(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                          Draw&& draw) {
    const SDL_Rect& clip = surface->clip_rect;
    int y0 = std::max(y, clip.y);
    int y1 = std::min(y + spans.h, clip.y + clip.h);
    int cx0 = clip.x;
    int cx1 = clip.x + clip.w;
    if (y0 >= y1 || x >= cx1 || x + spans.w <= cx0) return true;
    Lock lock(surface);
    if (!lock.ok) return false;
    if (x >= cx0 && x + spans.w <= cx1) {
        // Not cut at the sides: each run as it is.
        for (int py = y0; py < y1; ++py) {
            Uint32* row = row_of(surface, py) + x;
            const auto sy = static_cast<std::size_t>(py - y);
            const core::ShapeSpans::Run* run = spans.runs.data() + spans.rows[sy];
            const core::ShapeSpans::Run* end = spans.runs.data() + spans.rows[sy + 1];
            for (; run != end; ++run)
                draw(row, run->x, run->x + run->n, run->edge);
        }
        return true;
    }
    for (int py = y0; py < y1; ++py) {
        Uint32* row = row_of(surface, py);
        int sy = py - y;
        for (int i = spans.rows[static_cast<std::size_t>(sy)];
             i < spans.rows[static_cast<std::size_t>(sy) + 1]; ++i) {
            const core::ShapeSpans::Run& run = spans.runs[static_cast<std::size_t>(i)];
            int a = std::max(x + run.x, cx0);
            int b = std::min(x + run.x + run.n, cx1);
            if (a >= b) continue;
            draw(row, a, b, run.edge < 0 ? -1 : run.edge + (a - x - run.x));
        }
    }
    return true;
}

}  // namespace

Uint32 edge_pixel(const SDL_PixelFormat& f, SDL_Color color, Uint8 coverage) {
    // SDL's arithmetic: the alpha modulated, the colour premultiplied by it,
    // and what shows through kept in proportion. No channel overflows: the
    // colour adds at most a, the pixel keeps at most 255 - a.
    unsigned a = mul255(coverage, color.a);
    auto share = [a](unsigned c) { return a < 255 ? mul255(c, a) : c; };
    return share(color.r) << f.Rshift | share(color.g) << f.Gshift | share(color.b) << f.Bshift |
           (f.Amask ? a << f.Ashift : 0);
}

bool fill_surface(SDL_Surface* surface, const SDL_Rect* rects, int count, SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    if (color.a == 0 || count <= 0) return true;
    Lock lock(surface);
    if (!lock.ok) return false;
    RunFill fill(*surface->format, color);
    for (int i = 0; i < count; ++i) {
        SDL_Rect area{};
        if (!SDL_IntersectRect(&rects[i], &surface->clip_rect, &area)) continue;
        for (int y = area.y; y < area.y + area.h; ++y)
            fill(row_of(surface, y) + area.x, area.w);
    }
    return true;
}

bool fill_surface(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    return fill_surface(surface, &rect, 1, color);
}

bool blend_spans(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                 const Uint32* edge, SDL_Color color) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    if (color.a == 0) return true;
    const SDL_PixelFormat& f = *surface->format;
    const Uint32 kept = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    RunFill fill(f, color);
    return for_each_clipped_run(surface, x, y, spans, [&](Uint32* row, int a, int b, int first) {
        if (first < 0) {
            fill(row + a, b - a);
            return;
        }
        const Uint32* e = edge + first;
        const std::uint8_t* cov = spans.coverage.data() + first;
        for (int px = a; px < b; ++px, ++e, ++cov) {
            // What shows through: the share the colour's alpha leaves.
            unsigned keep = 255u - (color.a == 255 ? *cov : mul255(*cov, color.a));
            if (keep < 255) row[px] = (*e + scale_bytes(row[px], keep)) & kept;
        }
    });
}

namespace {

bool is_window_layout(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Amask == 0 && f.Rmask == 0xFF0000u && f.Gmask == 0xFF00u &&
           f.Bmask == 0xFFu;
}

}  // namespace

bool blend_text(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                SDL_Color color) {
    if (!surface || !surface->format || !is_window_layout(*surface->format)) return false;
    const Uint32 ink = Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
    return for_each_clipped_run(surface, x, y, spans, [&](Uint32* row, int a, int b, int first) {
        if (first < 0) {
            std::fill_n(row + a, b - a, ink);
            return;
        }
        const std::uint8_t* cov = spans.coverage.data() + first;
        for (int px = a; px < b; ++px, ++cov)
            row[px] =
                scale_bytes_256(ink, *cov) + scale_bytes_256(row[px] & 0xFFFFFFu, 255u - *cov);
    });
}

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// The line as SDL's software renderer draws its texture at the colour's
// opacity: the texture's pixels (the colour, its alpha the coverage) blitted
// with that alpha modulation and blending.
bool blit_line(SDL_Surface* onto, int x, int y, const core::ShapeSpans& spans, SDL_Color color) {
    SurfacePtr line(
        SDL_CreateRGBSurfaceWithFormat(0, spans.w, spans.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line || SDL_MUSTLOCK(line.get())) return false;
    const Uint32 rgb = Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
    for (int y = 0; y < spans.h; ++y) {
        Uint32* row = row_of(line.get(), y);
        std::fill_n(row, spans.w, rgb);
        for (int i = spans.rows[static_cast<std::size_t>(y)];
             i < spans.rows[static_cast<std::size_t>(y) + 1]; ++i) {
            const core::ShapeSpans::Run& run = spans.runs[static_cast<std::size_t>(i)];
            for (int k = 0; k < run.n; ++k) {
                const Uint32 a =
                    run.edge < 0 ? 255u : spans.coverage[static_cast<std::size_t>(run.edge + k)];
                row[run.x + k] = a << 24 | rgb;
            }
        }
    }
    SDL_Rect at{x, y, 0, 0};
    return SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND) == 0 &&
           SDL_SetSurfaceAlphaMod(line.get(), color.a) == 0 &&
           SDL_BlitSurface(line.get(), nullptr, onto, &at) == 0;
}

// The smallest box that holds every pixel of the runs; empty for none.
SDL_Rect ink_of(const core::ShapeSpans& spans) {
    int x0 = spans.w, x1 = 0, y0 = spans.h, y1 = 0;
    for (int y = 0; y < spans.h; ++y) {
        const int from = spans.rows[static_cast<std::size_t>(y)];
        const int to = spans.rows[static_cast<std::size_t>(y) + 1];
        if (from == to) continue;
        y0 = std::min(y0, y);
        y1 = y + 1;
        for (int i = from; i < to; ++i) {
            const core::ShapeSpans::Run& run = spans.runs[static_cast<std::size_t>(i)];
            x0 = std::min(x0, static_cast<int>(run.x));
            x1 = std::max(x1, run.x + run.n);
        }
    }
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether pixels x0 to x1 of rows y0 to y1 all hold `v`.
bool all_of_value(SDL_Surface* s, int x0, int x1, int y0, int y1, Uint32 v) {
    for (int y = y0; y < y1; ++y) {
        const Uint32* row = row_of(s, y);
        Uint32 differ = 0;
        for (int x = x0; x < x1; ++x)
            differ |= row[x] ^ v;
        if (differ != 0) return false;
    }
    return true;
}

// Where every pixel of `at` that the clip leaves holds one value: `at` copied
// from a box kept in `kept` for that value and `alpha`, the box made the first
// time by `draw` into a plain surface of `at`'s size in `plain_format`, so
// that the copy has the drawing's pixels to the bit. False, with nothing
// drawn, where the pixels are not plain or the box cannot be made.
template <typename Draw>
bool copy_over_plain(SDL_Surface* surface, const SDL_Rect& at, Uint8 alpha, Uint32 plain_format,
                     OverPlain& kept, Draw draw) {
    const SDL_Rect& clip = surface->clip_rect;
    const int x0 = std::max(at.x, clip.x), x1 = std::min(at.x + at.w, clip.x + clip.w);
    const int y0 = std::max(at.y, clip.y), y1 = std::min(at.y + at.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return true;
    Lock lock(surface);
    if (!lock.ok) return false;
    const Uint32 under = row_of(surface, y0)[x0];
    if (!all_of_value(surface, x0, x1, y0, y1, under)) return false;
    const std::size_t size = static_cast<std::size_t>(at.w) * static_cast<std::size_t>(at.h);
    OverPlain::Box* box = nullptr;
    for (OverPlain::Box& b : kept.boxes)
        if (b.under == under && b.alpha == alpha && b.pixels.size() == size) box = &b;
    if (!box) {
        box = &kept.boxes[static_cast<std::size_t>(kept.next)];
        kept.next = (kept.next + 1) % static_cast<int>(kept.boxes.size());
        box->under = under;
        box->alpha = alpha;
        box->pixels.assign(size, under);
        SurfacePtr plain(SDL_CreateRGBSurfaceWithFormatFrom(box->pixels.data(), at.w, at.h, 32,
                                                            at.w * 4, plain_format));
        if (!plain || !draw(plain.get())) {
            box->pixels.clear();
            return false;
        }
    }
    const std::size_t n = static_cast<std::size_t>(x1 - x0) * sizeof(Uint32);
    for (int py = y0; py < y1; ++py)
        std::memcpy(
            row_of(surface, py) + x0,
            box->pixels.data() + static_cast<std::ptrdiff_t>(py - at.y) * at.w + (x0 - at.x), n);
    return true;
}

}  // namespace

bool copy_shape_over_plain(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                           const Uint32* edge, SDL_Color color, ShapeOverPlain& kept) {
    if (!surface || !surface->format || !has_byte_channels(*surface->format)) return false;
    // Blended over a box of that colour by blend_spans itself.
    return copy_over_plain(
        surface, {x, y, spans.w, spans.h}, 255, surface->format->format, kept,
        [&](SDL_Surface* plain) { return blend_spans(plain, 0, 0, spans, edge, color); });
}

bool copy_text_over_plain(SDL_Surface* surface, int x, int y, const core::ShapeSpans& spans,
                          SDL_Color color, TextOverPlain& kept) {
    if (!surface || !surface->format || !is_window_layout(*surface->format)) return false;
    if (kept.ink.w < 0) kept.ink = ink_of(spans);
    // Drawn over a box of that colour by blend_text itself, or by SDL's own
    // blit for a see-through line.
    return copy_over_plain(
        surface, {x + kept.ink.x, y + kept.ink.y, kept.ink.w, kept.ink.h}, color.a,
        SDL_PIXELFORMAT_RGB888, kept, [&](SDL_Surface* plain) {
            return color.a == 255 ? blend_text(plain, -kept.ink.x, -kept.ink.y, spans, color)
                                  : blit_line(plain, -kept.ink.x, -kept.ink.y, spans, color);
        });
}

}  // namespace sdl
