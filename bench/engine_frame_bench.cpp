// What the engine itself costs a frame, apart from any rasteriser: drawing
// the tree into a canvas that does nothing, one pointer event, and an idle
// second of the screens' timers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/headless_game.h"
#include "engine/canvas.h"
#include "engine/popup.h"

namespace {

// Takes every call and draws nothing, so that only the engine's walk counts.
class NullCanvas : public engine::Canvas {
  public:
    void clear(engine::Color) override { ++ops; }
    void fill_rect(engine::Rect, engine::Color) override { ++ops; }
    void fill_rounded_rect(engine::Rect, float, engine::Color) override { ++ops; }
    void stroke_rounded_rect(engine::Rect, float, float, engine::Color) override { ++ops; }
    void draw_text(std::string_view, engine::Rect, const engine::TextStyle&) override { ++ops; }
    engine::Vec2 measure_text(std::string_view utf8, float size, bool) override {
        return {0.5f * size * static_cast<float>(utf8.size()), 1.2f * size};
    }
    void push_clip(engine::Rect) override {}
    void pop_clip() override {}
    long ops = 0;
};

// A screen after its first second, so that every start step has run.
struct Screen {
    explicit Screen(std::optional<int> puzzle, bool popup = false)
        : game({std::nullopt, {}, std::nullopt, {2026, 1, 1}, nullptr, false}) {
        game.start(puzzle);
        game.frames(70);
        if (!puzzle && !popup) game.press("DRCCloseButton");
        if (puzzle && popup) game.press("MenuKey");
        game.frames(30);
    }
    app::HeadlessGame game;
};

void draw(benchmark::State& state, Screen& s) {
    NullCanvas canvas;
    for (auto _ : state)
        s.game.app.draw(canvas);
    state.counters["ops_per_frame"] =
        static_cast<double>(canvas.ops) / static_cast<double>(state.iterations());
}

void BM_EngineDraw_LargestBoard(benchmark::State& state) {
    Screen s(1026);
    draw(state, s);
}
BENCHMARK(BM_EngineDraw_LargestBoard);

void BM_EngineDraw_Home(benchmark::State& state) {
    Screen s(std::nullopt);
    draw(state, s);
}
BENCHMARK(BM_EngineDraw_Home);

void BM_EngineDraw_HomeWithDailyPopup(benchmark::State& state) {
    Screen s(std::nullopt, true);
    draw(state, s);
}
BENCHMARK(BM_EngineDraw_HomeWithDailyPopup);

// One pointer move over the board and the frame that dispatches it, less
// the same frame without it: the dispatch's own cost.
void pointer_frame(benchmark::State& state, bool with_event) {
    Screen s(1026);
    engine::Vec2 a{200, 300}, b{202, 301};
    bool flip = false;
    for (auto _ : state) {
        if (with_event) {
            flip = !flip;
            s.game.app.push_input(
                engine::PointerEvent{engine::PointerEvent::Kind::Motion, flip ? a : b, 1, {}});
        }
        s.game.app.frame(0);
    }
}
void BM_EngineFrame_LargestBoard_NoInput(benchmark::State& state) {
    pointer_frame(state, false);
}
BENCHMARK(BM_EngineFrame_LargestBoard_NoInput);
void BM_EngineFrame_LargestBoard_PointerMove(benchmark::State& state) {
    pointer_frame(state, true);
}
BENCHMARK(BM_EngineFrame_LargestBoard_PointerMove);

// One idle second of a screen as the window runs it: frames while the app
// asks for them, one frame when its next wait falls due, and each frame
// drawn only when it would look different. Counts the frames run and drawn.
void idle_second(benchmark::State& state, Screen& s) {
    NullCanvas canvas;
    auto& app = s.game.app;
    app.draw_if_changed(canvas);
    std::uint64_t drawn = app.frames_drawn();
    std::int64_t seconds = 0;
    std::uint64_t frames = app.frame_count();
    for (auto _ : state) {
        double until = app.time() + 1.0;
        while (app.time() < until) {
            double due = app.next_wait_due();
            double step = app.wants_frames() || due < 0 ? engine::App::kFixedStep
                                                        : std::max(due - app.time(), 0.0);
            app.frame(std::min(step, until - app.time() + 1e-9));
            app.draw_if_changed(canvas);
        }
        ++seconds;
    }
    // Every frame run was drawn and presented before frames were compared.
    state.counters["frames_run_per_second"] =
        static_cast<double>(app.frame_count() - frames) / static_cast<double>(seconds);
    state.counters["frames_drawn_per_second"] =
        static_cast<double>(app.frames_drawn() - drawn) / static_cast<double>(seconds);
}

void BM_EngineIdleSecond_Home(benchmark::State& state) {
    Screen s(std::nullopt);
    idle_second(state, s);
}
BENCHMARK(BM_EngineIdleSecond_Home);

void BM_EngineIdleSecond_LargestBoard(benchmark::State& state) {
    Screen s(1026);
    idle_second(state, s);
}
BENCHMARK(BM_EngineIdleSecond_LargestBoard);

}  // namespace

#ifdef CROSSWORD_BENCH_SDL
// The same frames through SDL's software renderer, as the window draws them
// on a machine without a GPU.
#include <SDL.h>

#include "backends/sdl/sdl_canvas.h"

namespace {

void sdl_frame(benchmark::State& state, Screen& s, bool only_if_changed) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        sdl::SdlCanvas canvas(renderer);
        canvas.set_target_surface(surface);  // fills straight into it, as into a window's
        s.game.app.draw(canvas);             // warm the text caches
        for (auto _ : state) {
            if (only_if_changed)
                s.game.app.draw_if_changed(canvas);
            else
                s.game.app.draw(canvas);
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_SdlSoftwareFrame_LargestBoard(benchmark::State& state) {
    Screen s(1026);
    sdl_frame(state, s, false);
}
BENCHMARK(BM_SdlSoftwareFrame_LargestBoard);

void BM_SdlSoftwareFrame_Home(benchmark::State& state) {
    Screen s(std::nullopt);
    sdl_frame(state, s, false);
}
BENCHMARK(BM_SdlSoftwareFrame_Home);

void BM_SdlSoftwareFrame_HomeWithDailyPopup(benchmark::State& state) {
    Screen s(std::nullopt, true);
    sdl_frame(state, s, false);
}
BENCHMARK(BM_SdlSoftwareFrame_HomeWithDailyPopup);

void BM_SdlSoftwareFrame_CrosswordWithPausePopup(benchmark::State& state) {
    Screen s(1026, true);
    sdl_frame(state, s, false);
}
BENCHMARK(BM_SdlSoftwareFrame_CrosswordWithPausePopup);

// An unchanged frame as the window loop now handles it: recorded, compared
// with the last one, and not drawn.
void BM_SdlSoftwareFrame_HomeUnchanged(benchmark::State& state) {
    Screen s(std::nullopt);
    sdl_frame(state, s, true);
}
BENCHMARK(BM_SdlSoftwareFrame_HomeUnchanged);

}  // namespace
#endif
