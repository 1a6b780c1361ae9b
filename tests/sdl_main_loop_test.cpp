// The window loop on SDL's offscreen video driver: it sleeps while the app
// is idle yet wakes for the app's waits on time, runs frames while the app
// animates, and delivers input pushed through SDL.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "backends/headless/headless_platform.h"
#include "backends/sdl/main_loop.h"
#include "engine/app.h"
#include "engine/label.h"
#include "engine/memory_store.h"
#include "engine/timer.h"

namespace {

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A panel that records the presses it gets.
class Pad : public engine::Panel {
  public:
    Pad() : Panel("pad", {540, 960}, engine::Color{200, 200, 200, 255}) {}
    bool gui_input(const engine::PointerEvent& e) override {
        if (e.kind == engine::PointerEvent::Kind::Press) presses.push_back(e.position);
        return true;
    }
    std::vector<engine::Vec2> presses;
};

class MainLoop : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cw-sdl-loop-" + std::to_string(::getpid()));
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::App> app;
    std::function<void(engine::Screen&)> build = [](engine::Screen&) {};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::filesystem::create_directories(dir);
        storage = std::make_unique<engine::Storage>(store);
        app = std::make_unique<engine::App>(platform, *storage);
        app->set_screen_builder([this](const std::string& name) {
            auto s = std::make_unique<engine::Screen>(name);
            build(*s);
            return s;
        });
        app->change_screen("test");
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove_all(dir);
    }
};

TEST_F(MainLoop, SleepsWhileIdleAndWakesForAWaitOnTime) {
    double fired_at = 0;
    double started = wall_seconds();
    build = [&](engine::Screen& s) {
        s.add<engine::Label>("label", engine::Vec2{540, 100}, "Ждём");
        auto& t = s.add<engine::Timer>("timer", 0.6, false, true);
        t.on_timeout.connect([&] {
            fired_at = wall_seconds();
            app->quit();
        });
    };
    double cpu_before = cpu_seconds();
    ASSERT_EQ(sdl::run_window(*app), 0);
    double cpu = cpu_seconds() - cpu_before;
    double waited = fired_at - started;
    EXPECT_GE(waited, 0.6);
    EXPECT_LT(waited, 1.2);  // generous: CI machines may be busy
    // After a few settling frames the loop sleeps: a busy loop would burn
    // the whole 0.6 s.
    EXPECT_LT(cpu, 0.3) << "cpu " << cpu << " s over " << waited << " s";
    // Settling frames and the wake-up, not 60 a second.
    EXPECT_LT(app->frame_count(), 20u);
}

TEST_F(MainLoop, RunsSixtyFramesASecondWhileTheAppAnimates) {
    build = [&](engine::Screen& s) {
        s.add<engine::Tween>(0.0, 1.0, 0.5, [](double) {});
        auto& t = s.add<engine::Timer>("timer", 0.5, false, true);
        t.on_timeout.connect([&] { app->quit(); });
    };
    ASSERT_EQ(sdl::run_window(*app), 0);
    // About 30; the lower bound leaves room for a busy machine.
    EXPECT_GE(app->frame_count(), 15u);
    EXPECT_LE(app->frame_count(), 36u);
}

TEST_F(MainLoop, InputFromSdlReachesTheScreenInLogicalUnits) {
    Pad* pad = nullptr;
    build = [&](engine::Screen& s) {
        pad = &s.add<Pad>();
        // The game lays itself out for the window of 1080 x 960: no bars, and
        // 1.25 window pixels a logical unit, as on any larger screen.
        auto& click = s.add<engine::Timer>("click", 0.05, false, true);
        click.on_timeout.connect([] {
            for (int x : {100, 370}) {
                SDL_Event e{};
                e.type = SDL_MOUSEBUTTONDOWN;
                e.button.button = 1;
                e.button.x = x;
                e.button.y = 480;
                SDL_PushEvent(&e);
            }
        });
        auto& stop = s.add<engine::Timer>("stop", 0.3, false, true);
        stop.on_timeout.connect([&] { app->quit(); });
    };
    sdl::WindowOptions options;
    options.width = 1080;
    options.height = 960;
    ASSERT_EQ(sdl::run_window(*app, options), 0);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(app->view().size, (engine::Vec2{864, 768}));
    EXPECT_EQ(app->view().scale, 1.25f);
    EXPECT_EQ(pad->presses, (std::vector<engine::Vec2>{{80, 384}, {296, 384}}));
}

TEST_F(MainLoop, TimerTicksThatChangeNothingDrawNothing) {
    for (bool changes : {false, true}) {
        SCOPED_TRACE(changes ? "ticks that change the label" : "ticks that change nothing");
        int ticks = 0;
        build = [&](engine::Screen& s) {
            auto& label = s.add<engine::Label>("label", engine::Vec2{540, 100}, "0");
            auto& t = s.add<engine::Timer>("tick", 0.1, true, true);
            t.on_timeout.connect([&, changes] {
                if (++ticks == 6) app->quit();
                if (changes) label.set_text(std::to_string(ticks));
            });
        };
        SetUp();  // a fresh app for each run
        ASSERT_EQ(sdl::run_window(*app), 0);
        std::uint64_t drawn = app->frames_drawn();
        if (changes)
            EXPECT_GE(drawn, 5u);
        else
            EXPECT_LE(drawn, 2u);  // the first frame, and a repaint when the window shows
    }
}

TEST_F(MainLoop, StopsAfterTheFramesAskedFor) {
    sdl::WindowOptions options;
    options.max_frames = 1;
    ASSERT_EQ(sdl::run_window(*app, options), 0);
    EXPECT_EQ(app->frame_count(), 1u);
}

}  // namespace
