// The word book with every puzzle solved: opening it, and a frame of a
// scroll drawn by SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "backends/sdl/sdl_canvas.h"
#include "engine/app.h"
#include "game/catalogue/catalogue.h"
#include "game/game.h"
#include "game/memory/memory_file.h"
#include "game/words/lexicon.h"
#include "game/words/words.h"

namespace {

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct SolvedGame : app::HeadlessGame {
    SolvedGame() : app::HeadlessGame(Setup{}) {
        std::string record;
        for (int number : game.catalogue().puzzle_numbers())
            record += std::to_string(number) + "\n";
        memory.write("savegame.save", record);
    }
    // Every word of the lists and the puzzles met, on days a month apart, so
    // that each row of the book shows its recall and due day.
    void meet_every_word() {
        game::WordMemory m;
        int i = 0;
        const game::Lexicon lexicon = game::Lexicon::built_in();
        for (const game::LexiconWord& w : lexicon.words())
            m.review(w.learner.word, game::fsrs::Grade::Good, 20000 + i++ % 30);
        for (int number : game.catalogue().puzzle_numbers()) {
            if (auto def = game.catalogue().get_puzzle_definition(number)) {
                for (const auto& w : game::puzzle_words(*def))
                    m.review(w.word, game::fsrs::Grade::Hard, 20040);
            }
        }
        engine::Storage storage(memory);
        game::save_memory(storage, m);
    }
    game::Words& open() {
        app.change_screen("Words");
        app.apply_pending_screen();
        frames(1);
        return *dynamic_cast<game::Words*>(app.screen());
    }
};

// From the tap on the menu's button to the book on the screen: the screen
// is built, runs its first frame and is drawn, every text of the view new.
void BM_WordBookOpensAndDrawsItsFirstFrame(benchmark::State& state) {
    SolvedGame g;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::size_t listed = 0;
    {
        // The window's canvas lives for the run, its fonts open.
        sdl::SdlCanvas canvas(renderer);
        for (auto _ : state) {
            // No text of the last open is still made.
            state.PauseTiming();
            canvas.drop_textures();
            state.ResumeTiming();
            listed = g.open().listed().size();
            g.app.draw(canvas);
            SDL_RenderFlush(renderer);
        }
    }
    state.counters["entries"] = static_cast<double>(listed);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_WordBookOpensAndDrawsItsFirstFrame)->Unit(benchmark::kMillisecond);

// A finger drags the list a little each frame, through the whole book and
// back, and each frame is drawn; the slowest frame is reported too.
void scroll_frames(benchmark::State& state, bool every_word_met) {
    SolvedGame g;
    if (every_word_met) g.meet_every_word();
    game::Words& words = g.open();
    // With every word met, the longest list: all of them, due ones first.
    if (every_word_met) words.set_order(game::WordOrder::DueFirst);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    double slowest = 0;
    // The frame's own work, without the time a busy machine gives others.
    double slowest_cpu = 0;
    double first = -1;
    std::vector<double> frames;
    {
        sdl::SdlCanvas canvas(renderer);
        const engine::Vec2 at{270, 600};
        float y = at.y;
        float step = -9;  // about 540 units a second at 60 frames
        g.app.push_input(engine::PointerEvent{engine::PointerEvent::Kind::Press, at, 1, {}});
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            double cpu_start = thread_seconds();
            y += step;
            g.app.push_input(
                engine::PointerEvent{engine::PointerEvent::Kind::Motion, {at.x, y}, 1, {0, step}});
            g.app.frame(engine::App::kFixedStep);
            g.app.draw(canvas);
            SDL_RenderFlush(renderer);
            double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            double cpu = thread_seconds() - cpu_start;
            if (first < 0) {
                first = s;  // the whole view's texts are made once
            } else {
                slowest = std::max(slowest, s);
                slowest_cpu = std::max(slowest_cpu, cpu);
                frames.push_back(s);
            }
            auto* list = words.find_as<game::WordList>("WordList");
            if (list->scroll() >= list->max_scroll() || (step > 0 && list->scroll() <= 0)) {
                // Start the drag again from the middle, the other way.
                g.app.push_input(
                    engine::PointerEvent{engine::PointerEvent::Kind::Release, {at.x, y}, 1, {}});
                g.app.frame(engine::App::kFixedStep);
                step = list->scroll() <= 0 ? -9.f : 9.f;
                y = at.y;
                g.app.push_input(
                    engine::PointerEvent{engine::PointerEvent::Kind::Press, at, 1, {}});
            }
        }
        state.counters["entries"] = static_cast<double>(words.listed().size());
        state.counters["first_frame_ms"] = first * 1000;
        state.counters["slowest_ms"] = slowest * 1000;
        state.counters["slowest_cpu_ms"] = slowest_cpu * 1000;
        std::sort(frames.begin(), frames.end());
        if (!frames.empty()) state.counters["p99_ms"] = frames[frames.size() * 99 / 100] * 1000;
        state.counters["over_4ms"] = static_cast<double>(
            std::count_if(frames.begin(), frames.end(), [](double f) { return f >= 0.004; }));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
void BM_WordBookScrollFrame_SoftwareRenderer(benchmark::State& state) {
    scroll_frames(state, false);
}
BENCHMARK(BM_WordBookScrollFrame_SoftwareRenderer)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_WordBookScrollFrame_EveryWordMet_DueFirst(benchmark::State& state) {
    scroll_frames(state, true);
}
BENCHMARK(BM_WordBookScrollFrame_EveryWordMet_DueFirst)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2000);

}  // namespace
