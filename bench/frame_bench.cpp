// A full frame of each screen, popups included, drawn by the SDL software
// renderer into an offscreen surface of the window's format: what one redraw
// costs on a phone or a desktop without a GPU.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/headless_game.h"
#include "backends/sdl/sdl_canvas.h"
#include "engine/popup.h"

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The game on a screen, and a software renderer to draw it with.
struct Scene {
    // A screen reached from Home by name, or the first screen of a start.
    explicit Scene(std::optional<int> puzzle, std::string screen = {})
        : game(app::HeadlessGame::Setup{{}, {}, {}, {2026, 1, 1}, nullptr, false}) {
        game.start(puzzle);
        game.frames(1);
        if (!screen.empty()) {
            game.app.change_screen(screen);
            game.app.apply_pending_screen();
            game.frames(1);
        }
        // Whatever opened at the start (the day's reward) is closed: each
        // benchmark opens what it draws.
        close_popups();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        canvas = std::make_unique<sdl::SdlCanvas>(renderer.get());
        canvas->set_target_surface(surface.get());
    }
    ~Scene() {
        canvas.reset();
        renderer.reset();
    }

    void close_popups() {
        for (engine::Popup* p : popups())
            p->hide();
    }
    std::vector<engine::Popup*> popups() {
        std::vector<engine::Popup*> out;
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (auto* p = dynamic_cast<engine::Popup*>(&n)) out.push_back(p);
            for (std::size_t i = 0; i < n.child_count(); ++i)
                walk(n.child(i));
        };
        walk(*game.app.screen());
        return out;
    }
    void draw() {
        game.draw(*canvas);
        SDL_RenderFlush(renderer.get());
    }

    app::HeadlessGame game;
    std::unique_ptr<SDL_Surface, FreeSurface> surface;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer;
    std::unique_ptr<sdl::SdlCanvas> canvas;
};

void draw_frames(benchmark::State& state, Scene& scene) {
    scene.draw();  // texts and shapes made once, as after the first frame
    for (auto _ : state)
        scene.draw();
}

// Registers one benchmark for the screen alone and one for each of its popups.
void register_screen(const std::string& name, std::optional<int> puzzle, std::string screen = {}) {
    benchmark::RegisterBenchmark(("BM_Frame/" + name).c_str(), [puzzle,
                                                                screen](benchmark::State& s) {
        Scene scene(puzzle, screen);
        draw_frames(s, scene);
    })->Unit(benchmark::kMillisecond);
    Scene probe(puzzle, screen);
    for (std::size_t i = 0; i < probe.popups().size(); ++i) {
        std::string popup = probe.popups()[i]->name();
        benchmark::RegisterBenchmark(("BM_Frame/" + name + "+" + popup).c_str(),
                                     [puzzle, screen, i](benchmark::State& s) {
                                         Scene scene(puzzle, screen);
                                         scene.popups()[i]->open_popup();
                                         draw_frames(s, scene);
                                     })
            ->Unit(benchmark::kMillisecond);
    }
}

void BM_Frame_ClearOnly(benchmark::State& state) {
    std::unique_ptr<SDL_Surface, FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888));
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    sdl::SdlCanvas canvas(renderer.get());
    canvas.set_target_surface(surface.get());
    for (auto _ : state) {
        canvas.clear(engine::rgb(0xeef1f6));
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(BM_Frame_ClearOnly)->Unit(benchmark::kMillisecond);

// Registered as the program starts, beside the BENCHMARK ones: the popups
// are found on the screens themselves.
const bool kRegistered = [] {
    register_screen("Home", std::nullopt);
    // The largest board of the catalogue.
    register_screen("Crossword1026", 1026);
    register_screen("Words", std::nullopt, "Words");
    return true;
}();

}  // namespace
