// A frame drawn only where it changed, over the last one, comes out pixel for
// pixel as the same frame drawn whole, on every screen, at the picture's own
// size and at scales that are not whole (letterbox bars, rounding).
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "backends/sdl/sdl_canvas.h"
#include "game_fixture.h"
#include "sdl_picture.h"

namespace {

// Says how often a frame's backdrop came from the kept picture.
struct WatchedCanvas : sdl::SdlCanvas {
    using SdlCanvas::SdlCanvas;
    bool draw_kept_backdrop(std::size_t key, const engine::Covered& over) override {
        bool drawn = SdlCanvas::draw_kept_backdrop(key, over);
        kept_backdrops += drawn;
        return drawn;
    }
    int kept_backdrops = 0;
};

struct Picture : sdl_test::SoftwarePicture {
    Picture(int w, int h) : SoftwarePicture(w, h), canvas(renderer) {
        canvas.set_target_surface(surface);
    }
    WatchedCanvas canvas;
};

struct Change {
    const char* name;
    std::optional<int> puzzle;
    std::function<void(fixture::Game&)> before;  // reaches the first frame
    std::function<void(fixture::Game&)> change;  // and then the second
    // At most this share of the picture drawn again (1: anything, whole too).
    double most;
};

void quiet_home(fixture::Game& g) {
    g.storage.write_lines("game_played_dates.save", {"2026-1-1"});
}

void type_first_letter(fixture::Game& g) {
    auto& cw = g.crossword();
    cw._key_press(g.square(0).get_letter());
    g.frames(1);
}

const Change kChanges[] = {
    {"a key press on 1026", 1026, [](fixture::Game&) {}, type_first_letter, 0.3},
    {"another square on 1026", 1026, [](fixture::Game&) {},
     [](fixture::Game& g) {
         g.tap_square(7);
         g.frames(1);
     },
     0.5},
    {"a key press while the board is zoomed", 1001,
     [](fixture::Game& g) {
         g.press("ZoomInButton");
         g.frames(30);
     },
     type_first_letter, 1},
    {"a tab on Home", std::nullopt, quiet_home,
     [](fixture::Game& g) {
         g.press("Normal");
         g.frames(1);
     },
     1},
    {"the menu opening on Home", std::nullopt, quiet_home,
     [](fixture::Game& g) {
         g.press("MenuButton");
         g.frames(3);
     },
     1},
    {"the daily popup going", std::nullopt, [](fixture::Game&) {},
     [](fixture::Game& g) {
         g.press("DRCCloseButton");
         g.frames(2);
     },
     1},
    {"the pause popup", 3001, [](fixture::Game&) {},
     [](fixture::Game& g) {
         g.press("MenuKey");
         g.frames(10);
     },
     1},
};

TEST(SdlDamageDraw, OnlyTheChangedAreasGiveTheWholeFramesPixels) {
    // Also a scale that is not whole with no bars, where the first frame's
    // clear is cut round the fills over it.
    const int sizes[][2] = {{540, 960}, {600, 1000}, {675, 1200}};
    for (const Change& c : kChanges) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size[0] << "x" << size[1]);
            fixture::Game g;
            if (!c.puzzle) c.before(g);
            g.start(c.puzzle);
            g.frames(1);
            if (c.puzzle) c.before(g);
            Picture live(size[0], size[1]);
            ASSERT_TRUE(g.app.draw_if_changed(live.canvas, /*force=*/true, /*partial=*/true));
            (void)live.canvas.take_drawn_areas();
            c.change(g);
            ASSERT_TRUE(g.app.draw_if_changed(live.canvas, false, /*partial=*/true));
            auto areas = live.canvas.take_drawn_areas();
            if (c.most < 1) {
                ASSERT_TRUE(areas.has_value()) << "drawn whole";
                long long drawn = 0;
                for (const core::PixelRect& a : *areas)
                    drawn += static_cast<long long>(a.w) * a.h;
                EXPECT_LE(static_cast<double>(drawn), c.most * size[0] * size[1]);
            }
            Picture whole(size[0], size[1]);
            g.app.draw(whole.canvas);
            EXPECT_EQ(live.differences(whole), 0);
        }
    }
}

// The screen behind an open popup is copied from the picture kept of it, with
// the whole frame's pixels: round the panel's corners, where the dimmer is
// not hidden, and under letterbox bars.
TEST(SdlDamageDraw, APopupOverItsKeptBackdropGivesTheWholeFramesPixels) {
    struct Open {
        const char* name;
        std::optional<int> puzzle;
        std::function<void(fixture::Game&)> before;  // before the start
        const char* press;
    };
    const Open kOpens[] = {
        {"the daily popup", std::nullopt, [](fixture::Game&) {}, nullptr},
        {"the menu on Home", std::nullopt, quiet_home, "MenuButton"},
        {"the pause popup", 3001, [](fixture::Game&) {}, "MenuKey"},
    };
    const int sizes[][2] = {{540, 960}, {600, 1000}};
    for (const Open& o : kOpens) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(testing::Message() << o.name << " at " << size[0] << "x" << size[1]);
            fixture::Game g;
            o.before(g);
            g.start(o.puzzle);
            g.frames(1);
            if (o.press) g.press(o.press);
            g.frames(60);
            Picture live(size[0], size[1]);
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(g.app.draw_if_changed(live.canvas, /*force=*/true, /*partial=*/true));
            EXPECT_GE(live.canvas.kept_backdrops, 1);
            Picture whole(size[0], size[1]);
            g.app.draw(whole.canvas);
            EXPECT_EQ(live.differences(whole), 0);
        }
    }
}

// Whole frames over a kept backdrop restore only what was drawn over it since,
// and shapes come from the cache of their pixels: a panel that moves and
// changes colour (a shape of the same size kept before), text and a border
// over it leave nothing of the frames before, and match a fresh canvas's.
TEST(SdlDamageDraw, AMovingPopupOverTheRestoredBackdropLeavesNothingBehind) {
    constexpr std::size_t kKey = 7;
    const engine::Color dimmer{16, 24, 40, 120};
    auto backdrop = [&](sdl::SdlCanvas& c) {
        c.clear(engine::rgb(0xeef1f6));
        for (int i = 0; i < 6; ++i)
            c.fill_rounded_rect({20.f + 80 * i, 40.f + 30 * i, 70, 70}, 12, engine::rgb(0x3b6fb6));
        c.fill_rect({0, 0, 540, 960}, dimmer);
    };
    struct Panel {
        engine::Rect at;
        engine::Color face;
    };
    auto popup = [](sdl::SdlCanvas& c, const Panel& p) {
        c.fill_rounded_rect(p.at, 24, p.face);
        c.stroke_rounded_rect(p.at, 24, 2, engine::rgb(0x1f2a44));
        c.draw_text("Пауза", {p.at.x, p.at.y + 10, p.at.w, 40}, engine::TextStyle{});
    };
    const Panel panels[] = {{{60, 300, 420, 300}, engine::rgb(0xfffffe)},
                            {{60, 300, 420, 300}, engine::rgb(0xfffffe)},
                            {{73, 340, 420, 300}, engine::rgb(0xd9dee6)},
                            {{40, 100, 420, 300}, engine::Color{255, 255, 255, 200}},
                            {{41, 101, 420, 300}, engine::rgb(0xfffffe)}};
    for (const auto& size : {std::array<int, 2>{540, 960}, std::array<int, 2>{600, 1000}}) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        Picture live(size[0], size[1]);
        live.canvas.fit_output();
        for (const Panel& p : panels) {
            (void)live.canvas.wants_backdrop(kKey);
            // An opaque panel's inside is left to it, as a frame's list says.
            const engine::Covered over =
                p.face.a == 255 ? engine::Covered{p.at, 24} : engine::Covered{};
            if (!live.canvas.draw_kept_backdrop(kKey, over)) {
                backdrop(live.canvas);
                live.canvas.keep_backdrop(kKey);
            }
            popup(live.canvas, p);
            Picture fresh(size[0], size[1]);
            fresh.canvas.fit_output();
            backdrop(fresh.canvas);
            popup(fresh.canvas, p);
            EXPECT_EQ(live.differences(fresh), 0) << p.at.x << "," << p.at.y;
        }
        EXPECT_EQ(live.canvas.kept_backdrops, 3);
    }
}

}  // namespace
