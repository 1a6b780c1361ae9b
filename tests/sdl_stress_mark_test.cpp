// A learner's form carries its stress as a combining acute accent (U+0301):
// the SDL text path must shape it onto the vowel before it, taking no room
// of its own, and not draw it as a letter of its own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/sdl_canvas.h"

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// The columns and rows that differ between two drawings of a line.
struct Difference {
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
    int ink_top = 1 << 20;  // the highest row the unmarked text inks
};

class StressMark : public ::testing::Test {
  protected:
    static constexpr int kW = 540;
    static constexpr int kH = 960;  // one to one with the logical screen
    std::unique_ptr<SDL_Surface, FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    std::unique_ptr<sdl::SdlCanvas> canvas = std::make_unique<sdl::SdlCanvas>(renderer);

    void TearDown() override {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
    }

    std::vector<Uint32> draw(const char* text) {
        canvas->clear({255, 255, 255, 255});
        engine::TextStyle s;
        s.size = 60;
        s.h = engine::HAlign::Left;
        s.v = engine::VAlign::Bottom;
        canvas->draw_text(text, {20, 0, 500, 180}, s);
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + kW * kH};
    }
};

TEST_F(StressMark, TheAccentSitsOverItsVowelAndTakesNoRoom) {
    ASSERT_TRUE(renderer);
    // The mark adds nothing to the width of the word.
    EXPECT_EQ(canvas->measure_text("за́мок", 60, false).x,
              canvas->measure_text("замок", 60, false).x);
    EXPECT_EQ(canvas->measure_text("за́мок", 60, true).x, canvas->measure_text("замок", 60, true).x);

    auto plain = draw("замок");
    auto marked = draw("за́мок");
    const Uint32 white = plain[0];
    Difference d;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            int i = y * kW + x;
            if (plain[i] != white) d.ink_top = std::min(d.ink_top, y);
            if (plain[i] == marked[i]) continue;
            d.x0 = std::min(d.x0, x);
            d.x1 = std::max(d.x1, x);
            d.y0 = std::min(d.y0, y);
            d.y1 = std::max(d.y1, y);
        }
    }
    ASSERT_GE(d.x1, 0) << "the accent was not drawn at all";
    // Only the accent differs: above the lowercase letters, and within the
    // columns of а, the second letter.
    const float z = canvas->measure_text("з", 60, false).x;
    const float za = canvas->measure_text("за", 60, false).x;
    EXPECT_LT(d.y1, d.ink_top + 2) << "the rest of the word moved or changed";
    EXPECT_GE(d.x0, 20 + static_cast<int>(z) - 2);
    EXPECT_LE(d.x1, 20 + static_cast<int>(za) + 2);
}

}  // namespace
