// Fills straight into a surface must give exactly the pixels of SDL's own
// fills, opaque and blended, for the surface formats a window or a screenshot
// has, and through the canvas in drawing order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/surface_fill.h"

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;
using RendererPtr = std::unique_ptr<SDL_Renderer, DestroyRenderer>;

// Every byte value in every channel somewhere, the alpha bytes included.
SurfacePtr patterned(Uint32 format, int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x)
            row[x] = static_cast<Uint32>(x * 2654435761u ^ y * 40503u) * 2246822519u;
    }
    return s;
}

SurfacePtr copy_of(SDL_Surface* s) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, s->format->format, 0));
}

// The largest difference of one byte that shows (an RGB format's unused
// byte is left out) between two surfaces of one format.
int largest_difference(SDL_Surface* a, SDL_Surface* b) {
    const SDL_PixelFormat& f = *a->format;
    const Uint32 shown = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    int most = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
        const auto* pb =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            Uint32 p = pa[x] & shown;
            Uint32 q = pb[x] & shown;
            for (int shift = 0; shift < 32; shift += 8)
                most = std::max(most, std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF)));
        }
    }
    return most;
}

bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    return largest_difference(a, b) == 0;
}

TEST(SurfaceFill, GivesSdlsOwnPixels) {
    const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                              SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_BGRX8888};
    const SDL_Color colors[] = {
        {16, 24, 40, 120}, {0, 0, 0, 30}, {255, 255, 255, 1}, {200, 100, 7, 254}, {1, 2, 3, 255}};
    // Inside, across the edges (odd widths leave a tail of pixels), and
    // under a clip rectangle.
    const SDL_Rect rects[] = {{3, 5, 61, 40}, {-10, -4, 300, 300}, {40, 2, 1, 1}};
    const SDL_Rect clip{7, 9, 33, 21};
    for (Uint32 format : formats) {
        for (const SDL_Color& c : colors) {
            for (const SDL_Rect& r : rects) {
                for (bool clipped : {false, true}) {
                    SurfacePtr fast = patterned(format, 83, 57);
                    SurfacePtr sdl = copy_of(fast.get());
                    if (clipped) {
                        SDL_SetClipRect(fast.get(), &clip);
                        SDL_SetClipRect(sdl.get(), &clip);
                    }
                    ASSERT_TRUE(sdl::fill_surface(fast.get(), r, c));
                    RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
                    if (clipped) SDL_RenderSetClipRect(renderer.get(), &clip);
                    SDL_SetRenderDrawBlendMode(
                        renderer.get(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
                    SDL_RenderFillRect(renderer.get(), &r);
                    SDL_RenderFlush(renderer.get());
                    EXPECT_TRUE(same_pixels(fast.get(), sdl.get()))
                        << SDL_GetPixelFormatName(format) << " alpha " << int(c.a) << " rect "
                        << r.x << "," << r.y << " clipped " << clipped;
                }
            }
        }
    }
}

// A shape's runs blended with a tint, against SDL's blit of a white texture
// with their coverage as alpha, tinted by colour and alpha modulation: one
// partial run a row holding every coverage byte, whole and empty ones
// among them, and a run of whole pixels after it.
TEST(SurfaceFill, ShapeRunsGiveSdlsTintedBlit) {
    constexpr int kSide = 23;
    constexpr int kWide = kSide + 5;
    core::ShapeSpans spans;
    spans.w = kWide;
    spans.h = kSide;
    Uint32 texels[kSide * kWide];
    for (int y = 0; y < kSide; ++y) {
        spans.rows.push_back(static_cast<int>(spans.runs.size()));
        spans.runs.push_back({static_cast<std::int32_t>(spans.coverage.size()), 0, kSide});
        spans.runs.push_back({-1, kSide, kWide - kSide});
        for (int x = 0; x < kWide; ++x) {
            int i = y * kSide + x;
            auto c = static_cast<Uint8>(i * 7 % 256);
            if (i % 5 == 0) c = 255;
            if (i % 7 == 0) c = 0;
            if (x >= kSide)
                c = 255;
            else
                spans.coverage.push_back(c);
            texels[y * kWide + x] = static_cast<Uint32>(c) << 24 | 0xFFFFFFu;
        }
    }
    spans.rows.push_back(static_cast<int>(spans.runs.size()));
    const SDL_Color colors[] = {{16, 24, 40, 120},
                                {0, 0, 0, 30},
                                {59, 111, 182, 255},
                                {217, 222, 230, 255},
                                {255, 255, 255, 77}};
    // Cut at the left edge and by a clip at the bottom.
    const SDL_Rect clip{0, 0, 40, 27};
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const SDL_Color& c : colors) {
            SurfacePtr fast = patterned(format, 40, 30);
            SurfacePtr sdl = copy_of(fast.get());
            SDL_SetClipRect(fast.get(), &clip);
            const SDL_Rect at{-3, 9, kWide, kSide};
            std::vector<Uint32> edge;
            for (Uint8 cov : spans.coverage)
                edge.push_back(sdl::edge_pixel(*fast->format, c, cov));
            ASSERT_TRUE(sdl::blend_spans(fast.get(), at.x, at.y, spans, edge.data(), c));
            RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
            SDL_RenderSetClipRect(renderer.get(), &clip);
            SDL_Texture* t = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, kWide, kSide);
            SDL_UpdateTexture(t, nullptr, texels, kWide * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_RenderCopy(renderer.get(), t, nullptr, &at);
            SDL_RenderFlush(renderer.get());
            EXPECT_EQ(largest_difference(fast.get(), sdl.get()), 0)
                << SDL_GetPixelFormatName(format) << " " << int(c.r) << "," << int(c.g) << ","
                << int(c.b) << "," << int(c.a);
            SDL_DestroyTexture(t);
        }
    }
}

// A line of text drawn from its runs, against SDL's blit of its texture at
// full opacity: a texture in one colour with every alpha, over a surface
// with every byte value, cut by a clip.
TEST(SurfaceFill, TextRunsGiveSdlsBlitOfTheLine) {
    constexpr int kW = 64;
    constexpr int kH = 9;
    const SDL_Color inks[] = {{16, 24, 40, 255}, {59, 111, 182, 255}, {255, 255, 255, 255}};
    for (const SDL_Color& ink : inks) {
        SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < kH; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(line->pixels) + y * line->pitch);
            for (int x = 0; x < kW; ++x) {
                Uint32 a = static_cast<Uint32>((y * kW + x) * 37 % 256);
                if (x % 9 == 0) a = 255;
                if (x % 11 == 0) a = 0;
                row[x] = a << 24 | Uint32{ink.r} << 16 | Uint32{ink.g} << 8 | ink.b;
            }
        }
        core::ShapeSpans spans = core::mask_spans(
            static_cast<const Uint8*>(line->pixels) + (SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0), kW,
            kH, line->pitch, 4);
        SurfacePtr fast = patterned(SDL_PIXELFORMAT_RGB888, 80, 30);
        SurfacePtr sdl = copy_of(fast.get());
        const SDL_Rect clip{0, 0, 70, 27};
        SDL_SetClipRect(fast.get(), &clip);
        const SDL_Rect at{-3, 20, kW, kH};
        ASSERT_TRUE(sdl::blend_text(fast.get(), at.x, at.y, spans, ink));
        RendererPtr renderer(SDL_CreateSoftwareRenderer(sdl.get()));
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer.get(), line.get());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderCopy(renderer.get(), t, nullptr, &at);
        SDL_RenderFlush(renderer.get());
        EXPECT_EQ(largest_difference(fast.get(), sdl.get()), 0)
            << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
        SDL_DestroyTexture(t);
    }
    SurfacePtr other = patterned(SDL_PIXELFORMAT_ARGB8888, 8, 8);
    EXPECT_FALSE(sdl::blend_text(other.get(), 0, 0, core::shape_spans(4, 4, 1, 0), inks[0]));
}

TEST(SurfaceFill, RefusesOtherLayouts) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(sdl::fill_surface(s.get(), {0, 0, 8, 8}, {0, 0, 0, 100}));
}

// A scene of opaque shapes, translucent ones under and over them, text (over
// plain colours and over edges) and a clip: the
// canvas that blends into its surface draws what the one without does. (Its
// shapes are tinted: SDL blits an untinted white corner by another routine
// that rounds its own way, up to 2 levels off the exact blend drawn here.)
TEST(SurfaceFill, CanvasDrawsTheSamePictureEitherWay) {
    auto draw = [](bool into_surface) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
        RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
        {
            sdl::SdlCanvas canvas(r.get());
            if (into_surface) canvas.set_target_surface(s.get());
            canvas.clear(engine::rgb(0xeef1f6));
            canvas.fill_rounded_rect({20, 20, 150, 150}, 18, engine::Color{0, 0, 0, 30});
            canvas.fill_rounded_rect({19, 16, 150, 150}, 18, engine::rgb(0xd9dee6));
            canvas.draw_text("Кроссворд", {20, 200, 300, 60}, engine::TextStyle{});
            // The same line over a shape's edge, and over a plain face.
            canvas.draw_text("Кроссворд", {20, 130, 300, 60}, engine::TextStyle{});
            canvas.draw_text("Кроссворд", {0, 40, 190, 60}, engine::TextStyle{});
            engine::TextStyle faint;
            faint.color.a = 128;
            canvas.draw_text("Кроссворд", {20, 260, 300, 60}, faint);
            canvas.draw_text("Кроссворд", {20, 130, 300, 60}, faint);
            canvas.fill_rect({0, 0, 540, 960}, engine::Color{16, 24, 40, 120});
            canvas.push_clip({100, 100, 200, 40});
            canvas.fill_rounded_rect({50, 90, 400, 80}, 24, engine::Color{0, 0, 0, 50});
            canvas.pop_clip();
            canvas.fill_rounded_rect({60, 300, 420, 300}, 24, engine::rgb(0xfffffe));
            // A small see-through shape over plain boxes of three colours
            // (it keeps two as drawn), once cut by a clip, over the edge of
            // one, and last of all, drawn only when the frame is finished.
            const engine::Color boxes[] = {engine::rgb(0xfffffe), engine::rgb(0x3b6fb6),
                                           engine::rgb(0xf2b632), engine::rgb(0xfffffe)};
            for (int i = 0; i < 4; ++i) {
                const float x = 70 + 100 * static_cast<float>(i);
                canvas.fill_rect({x, 620, 90, 90}, boxes[i]);
                if (i == 2) canvas.push_clip({x, 600, 40, 100});
                canvas.fill_rounded_rect({x + 10, 630, 60, 60}, 12, engine::Color{0, 0, 0, 40});
                if (i == 2) canvas.pop_clip();
            }
            // An opaque fill that a clip cuts hides only that part of one.
            canvas.fill_rounded_rect({300, 720, 80, 60}, 12, engine::Color{0, 0, 0, 40});
            canvas.push_clip({300, 720, 40, 60});
            canvas.fill_rect({290, 710, 100, 80}, engine::rgb(0x3b6fb6));
            canvas.pop_clip();
            canvas.fill_rounded_rect({40, 640, 60, 60}, 12, engine::Color{0, 0, 0, 40});
            canvas.fill_rounded_rect({200, 800, 60, 60}, 12, engine::Color{0, 0, 0, 40});
            canvas.finish();
            SDL_RenderFlush(r.get());
        }
        return s;
    };
    SurfacePtr fast = draw(true);
    SurfacePtr plain = draw(false);
    EXPECT_EQ(largest_difference(fast.get(), plain.get()), 0);
}

}  // namespace
