// Misuse of the engine stops a debug build at once, with the misuse named,
// instead of running on into freed memory or a wait that never comes.
#include <gtest/gtest.h>

#include <functional>

#include "backends/headless/headless_platform.h"
#include "backends/headless/recording_canvas.h"
#include "engine/app.h"
#include "engine/memory_store.h"

namespace {

// Draws with its own clip, and forgets to pop it when asked to.
class Clipper : public engine::Node {
  public:
    // Draw pushes one clip whatever pops is: 0 leaves it open, 1 balances it and 2 pops once too
    // often.
    explicit Clipper(int pops) : Node("Clipper"), pops_(pops) {}
    void draw(engine::Canvas& canvas, const engine::Transform&) const override {
        canvas.push_clip({0, 0, 10, 10});
        for (int i = 0; i < pops_; ++i)
            canvas.pop_clip();
    }

  private:
    int pops_;
};

// Destroys another node from inside the input dispatch.
class Destroyer : public engine::Node {
  public:
    explicit Destroyer(engine::Node& victim) : Node("Destroyer"), victim_(victim) {
        set_global_input(true);
    }
    // victim_ must still hang under a parent here. The reference is not cleared afterwards, so one
    // instance can serve one event only.
    void input(const engine::PointerEvent&) override { victim_.parent()->remove_child(victim_); }

  private:
    engine::Node& victim_;
};

// message is a regular expression matched against what the dying process prints, hence the escaped
// parentheses in the table.
struct Misuse {
    const char* name;
    std::function<void(engine::App&, engine::Screen&)> act;
    const char* message;
};

// Runs wholly inside the child process of the death test, so each misuse starts from a fresh app
// with one empty screen.
void run(const Misuse& m) {
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    engine::Storage storage{store};
    engine::App app{platform, storage};
    app.set_screen_builder(
        [](const std::string& name) { return std::make_unique<engine::Screen>(name); });
    app.change_screen("S");
    // The switch asked for above stays pending until this call; the next line needs a screen to
    // dereference.
    app.apply_pending_screen();
    m.act(app, *app.screen());
}

TEST(EngineDebugCheck, MisusesStopTheProgramWithTheirName) {
#ifdef NDEBUG
    GTEST_SKIP() << "checks are on in debug builds only";
#endif
    // The threadsafe style starts the test binary again for each death check and runs this test up
    // to that point, so the code before it must bear repeating.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Misuse cases[] = {
        {"destroyed during dispatch",
         [](engine::App& app, engine::Screen& s) {
             auto& victim = s.add<engine::Node>("victim");
             s.add<Destroyer>(victim);
             app.push_input(engine::PointerEvent{engine::PointerEvent::Kind::Press, {1, 1}, 1, {}});
             app.frame(engine::App::kFixedStep);
         },
         "removed or destroyed while the app walks the tree"},
        {"destroyed by its own wait",
         [](engine::App& app, engine::Screen& s) {
             auto& n = s.add<engine::Node>("n");
             // A wait of 0 comes due in the frame below, and the callback then removes the very
             // node whose wait is running.
             n.wait(0, [&] { s.remove_child(n); });
             app.frame(engine::App::kFixedStep);
         },
         "removed or destroyed while its own wait runs"},
        {"wait outside the tree",
         [](engine::App&, engine::Screen&) {
             engine::Node loose("loose");
             loose.wait(1, [] {});
         },
         "wait\\(\\) on a node outside the tree"},
        {"push without pop",
         [](engine::App& app, engine::Screen& s) {
             s.add<Clipper>(0);
             headless::RecordingCanvas canvas;
             app.draw(canvas);
         },
         "left push_clip\\(\\) without pop_clip\\(\\)"},
        {"pop without push",
         [](engine::App& app, engine::Screen& s) {
             s.add<Clipper>(2);
             headless::RecordingCanvas canvas;
             app.draw(canvas);
         },
         "pop_clip\\(\\) without its push_clip\\(\\)"},
        {"bad hex colour", [](engine::App&, engine::Screen&) { engine::Color::hex("b6d29"); },
         "not six hex digits"},
    };
    for (const Misuse& m : cases) {
        SCOPED_TRACE(m.name);
        // Passes only if the process dies and its error output matches; a misuse that runs through
        // to the end fails.
        EXPECT_DEATH(run(m), m.message);
    }
}

TEST(EngineDebugCheck, TheSafeFormsPass) {
    headless::HeadlessPlatform platform;
    engine::MemoryStore store;
    engine::Storage storage{store};
    engine::App app{platform, storage};
    app.set_screen_builder(
        [](const std::string& name) { return std::make_unique<engine::Screen>(name); });
    app.change_screen("S");
    app.apply_pending_screen();
    auto& n = app.screen()->add<engine::Node>("n");
    // queue_free puts the removal off until the callback has returned, where remove_child in the
    // misuse table takes the node away at once.
    n.wait(0, [&] { n.queue_free(); });
    app.screen()->add<Clipper>(1);
    // n dangles after this frame, so the check below looks it up by name.
    app.frame(engine::App::kFixedStep);
    EXPECT_EQ(app.screen()->find("n"), nullptr);
    headless::RecordingCanvas canvas;
    app.draw(canvas);
    EXPECT_EQ(engine::Color::hex("b6d299"), engine::rgb(0xb6d299));
}

}  // namespace
