// The SDL canvas through save_screenshot and on a renderer over a plain
// surface: shapes where they belong, Cyrillic text drawn and cached, long
// texts kept inside their boxes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "backends/headless/headless_platform.h"
#include "backends/sdl/screenshot.h"
#include "backends/sdl/sdl_canvas.h"
#include "engine/app.h"
#include "engine/label.h"
#include "engine/memory_store.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr Color kPanel{48, 96, 192, 255};

// SDL allocates its surfaces itself, so the smart pointer must give them back through
// SDL_FreeSurface, not delete.
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// Pixels of a 32-bit surface, read as colours.
class Pixels {
  public:
    // RGBA32 puts the bytes in memory as r, g, b, a on any byte order, which is what at() reads.
    // The converted copy is kept; the surface passed in is freed when the call ends.
    explicit Pixels(SurfacePtr s)
        : s_(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0)) {}
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // Rows are pitch bytes apart, which may be more than four times the width. With a pitch of
    // 2160, at(2, 1) starts at byte 2160 + 8 = 2168. Nothing checks the range, so x and y must lie
    // inside the surface.
    Color at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Pixels in the rectangle that differ from the colour.
    int count_not(Color c, SDL_Rect r) const {
        // Alpha is left out of the comparison, and the rectangle must lie wholly inside the
        // surface.
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                Color p = at(x, y);
                if (p.r != c.r || p.g != c.g || p.b != c.b) ++n;
            }
        }
        return n;
    }
    // The smallest rectangle holding every pixel that differs from the colour.
    SDL_Rect ink(Color background) const {
        // The bounds start inside out, so the first differing pixel sets all four: a lone one at
        // (5, 7) gives {5, 7, 1, 1}. With no ink on a 540x960 picture the result is {540, 960,
        // -540, -960}, so callers have to check the width before they trust the edges.
        int x0 = w(), y0 = h(), x1 = -1, y1 = -1;
        for (int y = 0; y < h(); ++y) {
            for (int x = 0; x < w(); ++x) {
                Color p = at(x, y);
                if (p.r != background.r || p.g != background.g || p.b != background.b) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

  private:
    SurfacePtr s_;
};

// Builds a screen with show(), then has shot() save it as a PNG and read the file back, so the
// checks see what the whole screenshot path produced. A test may repeat the pair; each show()
// replaces the screen.
class ScreenshotTest : public ::testing::Test {
  protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cw-sdl-canvas-" + std::to_string(::getpid()));
    // Declared in the order they are built from one another, so that destruction, which runs
    // backwards, takes the app first and the store and platform last.
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::App> app;

    void SetUp() override {
        // SDL reads this when its video starts, so it is set before any drawing; the offscreen
        // driver needs no display. The 1 overrides a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::filesystem::create_directories(dir);
        storage = std::make_unique<engine::Storage>(store);
        app = std::make_unique<engine::App>(platform, *storage);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
    }
    void show(std::function<void(engine::Screen&)> build) {
        // The builder stays with the app after show() returns, so it holds its own copy of build.
        app->set_screen_builder([build](const std::string& name) {
            auto s = std::make_unique<engine::Screen>(name);
            build(*s);
            return s;
        });
        app->change_screen("test");
        app->apply_pending_screen();
    }
    Pixels shot() {
        auto path = (dir / "shot.png").string();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and won't
        // compile here. After a failure the caller still gets a Pixels, whose ok() it can ask.
        EXPECT_TRUE(sdl::save_screenshot(*app, path));
        SurfacePtr loaded(IMG_Load(path.c_str()));
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        return Pixels(std::move(loaded));
    }
};

void add_label(engine::Screen& s, Vec2 at, Vec2 size, const std::string& text,
               engine::TextStyle style) {
    auto& l = s.add<engine::Label>("label", size, text, style);
    l.set_position(at);
}

TEST_F(ScreenshotTest, PanelAndCyrillicLabelLandWhereTheyAre) {
    show([](engine::Screen& s) {
        // Covers x 20 to 219 and y 20 to 119, with corners of radius 16; the points probed below
        // follow from these numbers.
        auto& p = s.add<engine::Panel>("panel", Vec2{200, 100}, kPanel, 16.f);
        p.set_position({20, 20});
        engine::TextStyle style;
        style.size = 48;
        add_label(s, {20, 300}, {500, 80}, "Привет", style);
    });
    Pixels px = shot();
    ASSERT_TRUE(px.ok());
    EXPECT_EQ(px.w(), 540);
    EXPECT_EQ(px.h(), 960);

    EXPECT_EQ(px.at(120, 70), kPanel);
    EXPECT_EQ(px.at(21, 60), kPanel);  // a straight edge is full colour
    // The rounded corner leaves its very corner to the background.
    EXPECT_EQ(px.at(20, 20), (Color{255, 255, 255, 255}));
    EXPECT_EQ(px.at(300, 70), (Color{255, 255, 255, 255}));

    // The text: ink inside the label's box, centred in it, and nowhere else.
    EXPECT_EQ(px.ink({255, 255, 255, 255}).y, 20) << "the panel is the topmost ink";
    // Starts at row 200, well below the panel's last row, 119, so that only the text is counted.
    EXPECT_GT(px.count_not({255, 255, 255, 255}, {0, 200, 540, 760}), 300);
    int left = 540, right = -1, top = 960, bottom = -1;
    for (int y = 200; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            // Red under 250 skips the faintest smoothed edge pixels, which would widen the
            // measured box.
            if (px.at(x, y).r < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GE(left, 20);
    EXPECT_LE(right, 520);
    EXPECT_GE(top, 300);
    EXPECT_LE(bottom, 380);
    // The box runs from 20 to 520 and from 300 to 380, so its centre is (270, 340). The vertical
    // tolerance is wider because the ink's height depends on the letters: the tail of "р" hangs
    // below the line and nothing balances it above.
    EXPECT_NEAR((left + right) / 2.0, 270, 4);
    EXPECT_NEAR((top + bottom) / 2.0, 340, 12);
}

TEST_F(ScreenshotTest, DifferentCyrillicWordsDrawDifferentGlyphs) {
    // A font without these letters would draw the same box for each.
    auto ink_of = [&](const std::string& word) {
        show([word](engine::Screen& s) {
            engine::TextStyle style;
            style.size = 40;
            add_label(s, {0, 0}, {540, 100}, word, style);
        });
        return shot().count_not({255, 255, 255, 255}, {0, 0, 540, 100});
    };
    int p = ink_of("ППП");
    int zh = ink_of("ЖЖЖ");
    // The floors make sure both words left real ink; a blank one would also differ from the other.
    EXPECT_GT(p, 100);
    EXPECT_GT(zh, 100);
    EXPECT_NE(p, zh);
}

TEST_F(ScreenshotTest, LongWrappedTextStaysInsideItsBox) {
    const std::string text =
        "Разгадайте слово из пяти букв, чтобы открыть следующий уровень головоломки";
    struct Case {
        Vec2 box;
        float size;
    };
    // The boxes get tighter at the same starting size. A line at 40 is about 46 high, so the last
    // box, 30 high, can't hold even one line unless the text gives way.
    for (Case c : {Case{{300, 200}, 40}, Case{{200, 60}, 40}, Case{{120, 30}, 40}}) {
        show([&](engine::Screen& s) {
            engine::TextStyle style;
            style.size = c.size;
            style.wrap = true;
            style.min_size = 8;
            add_label(s, {100, 100}, c.box, text, style);
        });
        Pixels px = shot();
        SDL_Rect ink = px.ink({255, 255, 255, 255});
        SCOPED_TRACE(testing::Message() << "box " << c.box.x << "x" << c.box.y);
        // Without ink the edge checks below would all pass: x would be 540 and x + w would be 0.
        ASSERT_GT(ink.w, 0);
        EXPECT_GE(ink.x, 100);
        EXPECT_GE(ink.y, 100);
        EXPECT_LE(ink.x + ink.w, 100 + static_cast<int>(c.box.x));
        EXPECT_LE(ink.y + ink.h, 100 + static_cast<int>(c.box.y));
    }
}

// A canvas on a software renderer over a surface of its own.
class SurfaceCanvas : public ::testing::Test {
  protected:
    // The format has no alpha channel, so pixels read back as fully opaque whatever alpha was
    // drawn with. The surface is declared before the renderer that draws into it and so outlives
    // it.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    std::unique_ptr<sdl::SdlCanvas> canvas = std::make_unique<sdl::SdlCanvas>(renderer);

    void TearDown() override {
        // The canvas goes before the renderer, since destroying a renderer also frees its
        // textures, and the cached ones must not be touched after that. The surface follows when
        // the fixture itself is destroyed.
        canvas.reset();
        SDL_DestroyRenderer(renderer);
    }
};

TEST_F(SurfaceCanvas, SameTextGivesTheSameTexture) {
    auto& cache = canvas->text_cache();
    const SDL_Color black{0, 0, 0, 255};
    const sdl::TextTexture* a = cache.get("Привет", 24, false, black);
    ASSERT_NE(a, nullptr);
    SDL_Texture* first = a->texture;
    EXPECT_GT(a->w, 0);
    EXPECT_EQ(cache.get("Привет", 24, false, black)->texture, first);
    EXPECT_EQ(cache.get("Привет", 24, false, {0, 0, 0, 40})->texture, first)
        << "opacity is not kept";
    // Each of these four calls changes one thing: the flag, the size, the colour, the text. The
    // last call then shows that the first entry survived the additions.
    EXPECT_NE(cache.get("Привет", 24, true, black)->texture, first);
    EXPECT_NE(cache.get("Привет", 25, false, black)->texture, first);
    EXPECT_NE(cache.get("Привет", 24, false, {200, 0, 0, 255})->texture, first);
    EXPECT_NE(cache.get("Пока", 24, false, black)->texture, first);
    EXPECT_EQ(cache.get("Привет", 24, false, black)->texture, first);
}

TEST_F(SurfaceCanvas, RedrawingAndFadingRenderNothingNew) {
    engine::TextStyle style;
    style.wrap = true;
    Rect box{10, 10, 200, 100};
    canvas->draw_text("Слово за словом", box, style);
    std::size_t after_first = canvas->text_cache().size();
    // How many entries a wrapped text takes is left open, but it must be more than none, or the
    // comparison at the end would prove nothing.
    ASSERT_GT(after_first, 0u);
    // Were alpha part of the key, 128 and 10 would each add entries.
    for (std::uint8_t a : {255, 128, 10}) {
        style.color.a = a;
        canvas->draw_text("Слово за словом", box, style);
    }
    EXPECT_EQ(canvas->text_cache().size(), after_first);
}

TEST_F(SurfaceCanvas, OpensAFaceOnlyWhenTextNeedsIt) {
    EXPECT_EQ(canvas->fonts().open_count(), 0u);
    engine::TextStyle style;
    for (float size : {12.f, 20.f, 33.f}) {
        style.size = size;
        canvas->draw_text("Слово", {0, 0, 300, 100}, style);
    }
    EXPECT_EQ(canvas->fonts().open_count(), 1u) << "one face serves every size";
    // Bold is a face of its own, so it opens a second one.
    style.bold = true;
    canvas->draw_text("Слово", {0, 0, 300, 100}, style);
    EXPECT_EQ(canvas->fonts().open_count(), 2u);
}

TEST_F(SurfaceCanvas, MeasuresRealWidths) {
    Vec2 one = canvas->measure_text("Ш", 30, false);
    Vec2 three = canvas->measure_text("ШШШ", 30, false);
    Vec2 bold = canvas->measure_text("ШШШ", 30, true);
    EXPECT_GT(one.x, 10);
    // Three equal letters should be three times as wide; the margin of 3 allows for rounding of
    // the widths.
    EXPECT_NEAR(three.x, 3 * one.x, 3);
    EXPECT_GT(bold.x, three.x);
    EXPECT_NEAR(three.y, 35, 4);  // DejaVu's line is about 1.16 of the size
}

TEST_F(SurfaceCanvas, TextLeavesItsCacheBoundedByCount) {
    // Every string is different, so 400 entries are asked for and at least 100 must have been
    // dropped by the end.
    for (int i = 0; i < 400; ++i)
        canvas->text_cache().get("слово " + std::to_string(i), 20, false, {0, 0, 0, 255});
    EXPECT_LE(canvas->text_cache().size(), 300u);
}

TEST_F(SurfaceCanvas, ClipsNestAndEmptyClipsDrawNothing) {
    canvas->clear({255, 255, 255, 255});
    canvas->push_clip({0, 0, 100, 100});
    canvas->push_clip({50, 50, 100, 100});  // leaves 50..100 of both
    canvas->fill_rect({0, 0, 540, 960}, {0, 0, 0, 255});
    canvas->pop_clip();
    // An empty clip must not be taken for no clip: the red fill would then show beyond, or on top
    // of, the black square.
    canvas->push_clip({300, 300, 0, 0});
    canvas->fill_rect({0, 0, 540, 960}, {255, 0, 0, 255});
    canvas->pop_clip();
    canvas->pop_clip();
    // SDL may hold drawing commands back in a batch; the surface is complete only once they are
    // flushed.
    SDL_RenderFlush(renderer);
    // Pixels frees the surface it is given, and the renderer still needs the fixture's own, so it
    // gets a duplicate.
    SurfacePtr copy(SDL_DuplicateSurface(surface.get()));
    Pixels px(std::move(copy));
    EXPECT_EQ(px.count_not({255, 255, 255, 255}, {0, 0, 540, 960}), 50 * 50);
    // The count alone would accept red over the same 2500 pixels; this checks that they stayed
    // black.
    EXPECT_EQ(px.at(75, 75), (Color{0, 0, 0, 255}));
}

TEST_F(SurfaceCanvas, OpaqueAndTranslucentFillsCoverTheSamePixels) {
    // Opaque fills take a faster path than translucent ones; both must stop
    // at the surface's edges and at the clip.
    struct Case {
        Rect rect;
        Rect clip;
        int pixels;
    };
    // The expected counts are what is left inside both surface and clip. From -20, a width of 60
    // ends at 40; from 500, only 40 columns remain before 540. The last clip spans 10.5 to 12.5,
    // which touches pixels 10, 11 and 12, so it rounds outwards to 3 by 3.
    const Case cases[] = {
        {{-20, -20, 60, 60}, {0, 0, 540, 960}, 40 * 40},
        {{500, 900, 100, 100}, {0, 0, 540, 960}, 40 * 60},
        {{0, 0, 540, 960}, {10, 10, 30, 20}, 30 * 20},
        {{0, 0, 540, 960}, {10.5f, 10.5f, 2, 2}, 3 * 3},
    };
    for (const Case& c : cases) {
        // At alpha 200 black over white gives about 55, still far from white, so both fills are
        // counted alike.
        for (std::uint8_t alpha : {255, 200}) {
            SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " alpha " << +alpha);
            // Without a fresh clear, pixels from the round before would be counted again.
            canvas->clear({255, 255, 255, 255});
            canvas->push_clip(c.clip);
            canvas->fill_rect(c.rect, {0, 0, 0, alpha});
            canvas->pop_clip();
            SDL_RenderFlush(renderer);
            Pixels px(SurfacePtr(SDL_DuplicateSurface(surface.get())));
            EXPECT_EQ(px.count_not({255, 255, 255, 255}, {0, 0, 540, 960}), c.pixels);
        }
    }
}

TEST_F(SurfaceCanvas, TranslucentRoundedRectBlendsEvenly) {
    // Seams between the triangles would show as darker lines.
    canvas->clear({255, 255, 255, 255});
    canvas->fill_rounded_rect({100, 100, 300, 200}, 30, {0, 0, 0, 128});
    SDL_RenderFlush(renderer);
    Pixels px(SurfacePtr(SDL_DuplicateSurface(surface.get())));
    Color centre = px.at(250, 200);
    // Black at alpha 128 over white leaves 255 - 128 = 127.
    EXPECT_NEAR(centre.r, 127, 2);
    int uneven = 0;
    // The scan keeps clear of the smoothed outline: it skips two rows at the top and bottom and
    // stays between the corners, which end at x 130 and begin again at 370. A pixel covered twice
    // would drop to about 63, far beyond the rounding step of 1 allowed here.
    for (int y = 102; y < 298; ++y) {
        for (int x = 132; x < 368; ++x) {
            if (std::abs(px.at(x, y).r - centre.r) > 1) ++uneven;
        }
    }
    EXPECT_EQ(uneven, 0);
}

}  // namespace
