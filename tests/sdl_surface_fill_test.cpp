// Fills straight into a surface must give exactly the pixels of SDL's own
// fills, opaque and blended, for the surface formats a window or a screenshot
// has, and through the canvas in drawing order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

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

// The bytes that show: an RGB format's unused byte is left out.
bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
    const SDL_PixelFormat& f = *a->format;
    const Uint32 shown = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    for (int y = 0; y < a->h; ++y) {
        const auto* pa =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch);
        const auto* pb =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if ((pa[x] & shown) != (pb[x] & shown)) return false;
    }
    return true;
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

TEST(SurfaceFill, RefusesOtherLayouts) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 16, SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(sdl::fill_surface(s.get(), {0, 0, 8, 8}, {0, 0, 0, 100}));
}

// A scene of opaque shapes, translucent ones over them, text and a clip: the
// canvas that blends into its surface draws what the one without does.
TEST(SurfaceFill, CanvasDrawsTheSamePictureEitherWay) {
    auto draw = [](bool into_surface) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
        RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
        {
            sdl::SdlCanvas canvas(r.get());
            if (into_surface) canvas.set_target_surface(s.get());
            canvas.clear(engine::rgb(0xeef1f6));
            canvas.fill_rounded_rect({20, 20, 150, 150}, 18, engine::Color{0, 0, 0, 30});
            canvas.fill_rounded_rect({19, 16, 150, 150}, 18, engine::rgb(0xffffff));
            canvas.draw_text("Кроссворд", {20, 200, 300, 60}, engine::TextStyle{});
            canvas.fill_rect({0, 0, 540, 960}, engine::Color{16, 24, 40, 120});
            canvas.push_clip({100, 100, 200, 40});
            canvas.fill_rounded_rect({50, 90, 400, 80}, 24, engine::Color{0, 0, 0, 50});
            canvas.pop_clip();
            canvas.fill_rounded_rect({60, 300, 420, 300}, 24, engine::rgb(0xffffff));
            SDL_RenderFlush(r.get());
        }
        return s;
    };
    SurfacePtr fast = draw(true);
    SurfacePtr plain = draw(false);
    EXPECT_TRUE(same_pixels(fast.get(), plain.get()));
}

}  // namespace
