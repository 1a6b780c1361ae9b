// Rounded rectangles from corner coverage and plain rectangles: the coverage
// of corner pixels, and shapes of odd and even sizes that come out mirror
// symmetric, with no piece drawn over another.
#include "backends/sdl/rounded_rect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CornerCoverage, WholeInsideNothingOutsideSoftOnTheCurve) {
    struct Case {
        float x, y, radius;
        int width;
        float want;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0, 0, 1},                            // a square corner covers its pixel
        {0.5f, 0.5f, 16, 0, 0},                           // the very corner of a round one is empty
        {8.5f, 8.5f, 16, 0, 1},                           // well inside the arc
        {0.5f, 16.5f, 16, 0, 1},                          // on the straight edge below the arc
        {16.f - 11.3137f, 16.f - 11.3137f, 16, 0, 0.5f},  // on the arc itself
        {1.5f, 20.5f, 16, 3, 1},                          // in a border three wide
        {3.5f, 20.5f, 16, 3, 0},                          // just inside that border
        {10.5f, 10.5f, 16, 3, 0},                         // inside the border's curve
        {4.5f, 4.5f, 2, 6, 1},  // a border wider than the radius: square inside
        {6.5f, 6.5f, 2, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.x << "," << c.y << " r" << c.radius << " w" << c.width);
        EXPECT_NEAR(core::corner_coverage(c.x, c.y, c.radius, c.width), c.want, 0.02f);
    }
}

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

Uint32 pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
}

TEST(RoundedRects, ShapesAreSymmetricAndBlendEvenly) {
    std::unique_ptr<SDL_Surface, FreeSurface> s(
        SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGB888));
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s.get());
    ASSERT_NE(r, nullptr);
    struct Case {
        int w, h;
        float radius;
        int border;
    };
    const Case cases[] = {
        {60, 40, 10, 0}, {61, 41, 10, 0},    {61, 61, 30.5f, 0}, {60, 30, 15, 0}, {7, 9, 3.3f, 0},
        {60, 40, 10, 2}, {61, 41, 12.5f, 3}, {61, 61, 30.5f, 4}, {50, 50, 3, 8},  {5, 5, 2, 1},
    };
    {
        sdl::SolidFill solid(r);
        sdl::RoundedRects shapes(r, solid);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.w << "x" << c.h << " r" << c.radius << " b" << c.border);
            SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
            SDL_RenderClear(r);
            SDL_Rect at{20, 30, c.w, c.h};
            // Half opacity: a pixel drawn twice would come out darker.
            shapes.draw(at, c.radius, c.border, SDL_Color{0, 0, 0, 128});
            SDL_RenderFlush(r);
            int asymmetric = 0;
            int darker = 0;
            for (int y = 0; y < c.h; ++y) {
                for (int x = 0; x < c.w; ++x) {
                    Uint32 p = pixel(s.get(), at.x + x, at.y + y);
                    if (p != pixel(s.get(), at.x + c.w - 1 - x, at.y + y) ||
                        p != pixel(s.get(), at.x + x, at.y + c.h - 1 - y)) {
                        ++asymmetric;
                    }
                    if ((p & 0xFF) < 127) ++darker;
                }
            }
            EXPECT_EQ(asymmetric, 0);
            EXPECT_EQ(darker, 0);
            // The middle of the top edge is fully covered; nothing outside.
            EXPECT_EQ(pixel(s.get(), at.x + c.w / 2, at.y) & 0xFF, 127u);
            EXPECT_EQ(pixel(s.get(), at.x + c.w / 2, at.y - 1), 0xFFFFFFu);
            EXPECT_EQ(pixel(s.get(), at.x - 1, at.y + c.h / 2), 0xFFFFFFu);
            if (c.border > 0 && c.border * 2 < std::min(c.w, c.h)) {
                EXPECT_EQ(pixel(s.get(), at.x + c.w / 2, at.y + c.h / 2), 0xFFFFFFu);
                EXPECT_EQ(pixel(s.get(), at.x + c.w / 2, at.y + c.border - 1) & 0xFF, 127u);
                EXPECT_EQ(pixel(s.get(), at.x + c.w / 2, at.y + c.border), 0xFFFFFFu);
            }
        }
    }
    SDL_DestroyRenderer(r);
}

}  // namespace
