// Every screen and popup drawn and presented in a real window, against an
// empty SDL window presenting as many frames (bench/empty_window --frames),
// alternated, medians of the rounds:
//   SCREEN GAME_MS REFERENCE_MS RATIO
// keypress-1026 is the frame of one key press on board 1026 (input, the
// frame's passes, the changed areas drawn and presented), against a full
// frame of the same board. `make bench-window` runs it, under Xvfb where
// there is no display.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_game.h"
#include "backends/sdl/renderer_choice.h"
#include "backends/sdl/sdl_canvas.h"
#include "backends/sdl/window_present.h"
#include "engine/popup.h"
#include "game/save_files.h"

namespace {

constexpr int kFrames = 120;
constexpr int kRounds = 5;

double now_ms() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

struct Case {
    std::string name;
    std::optional<int> puzzle;
    std::function<void(app::HeadlessGame&)> files;  // before the start
    std::function<void(app::HeadlessGame&)> reach;  // after the first frame
};

void played_today(app::HeadlessGame& g) {
    g.storage.write_lines(game::PLAYED_DATES_FILE, {"2026-1-1"});
}

void all_solved(app::HeadlessGame& g) {
    played_today(g);
    std::vector<std::string> lines;
    for (int band : {1000, 2000, 3000})
        for (int n = 1; n <= 30; ++n)
            lines.push_back(std::to_string(band + n));
    lines.emplace_back();
    g.storage.write_lines(game::SAVEGAME_FILE, lines);
}

void nothing(app::HeadlessGame&) {}

void press(app::HeadlessGame& g, const char* name) {
    if (g.press(name) != app::HeadlessGame::Press::Done) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    g.frames(60);  // past the popup's opening
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"home", std::nullopt, played_today, nothing},
        {"home+daily", std::nullopt, nothing, [](auto& g) { g.frames(60); }},
        {"home+menu", std::nullopt, played_today, [](auto& g) { press(g, "MenuButton"); }},
        {"home-hard", std::nullopt, played_today, [](auto& g) { press(g, "Hard"); }},
        {"board-1026", 1026, played_today, nothing},
        {"board-1026+pause", 1026, played_today, [](auto& g) { press(g, "MenuKey"); }},
        {"board-1030", 1030, played_today, nothing},
        {"words", std::nullopt, all_solved,
         [](auto& g) {
             press(g, "MenuButton");
             press(g, "WordsButton");
         }},
    };
    return all;
}

struct Window {
    Window() {
        window = SDL_CreateWindow("Bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540,
                                  960, SDL_WINDOW_ALLOW_HIGHDPI);
        renderer = window ? sdl::create_renderer(window, sdl::RendererKind::Automatic) : nullptr;
        if (!renderer) {
            std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
            std::exit(1);
        }
        canvas = std::make_unique<sdl::SdlCanvas>(renderer);
        pump();
    }
    ~Window() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::SdlCanvas> canvas;
};

struct Game {
    explicit Game(const Case& c) : dir(make_dir()), game(setup(dir)) {
        c.files(game);
        game.start(c.puzzle);
        game.frames(1);
        c.reach(game);
        game.frames(1);
    }
    ~Game() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static app::HeadlessGame::Setup setup(const std::filesystem::path& dir) {
        app::HeadlessGame::Setup s;
        s.data_dir = dir;
        s.first_run_how_to = false;  // the boards as a player who knows them sees them
        return s;
    }
    static std::filesystem::path make_dir() {
        std::string t =
            (std::filesystem::temp_directory_path() / "crossword-bench-XXXXXX").string();
        if (!mkdtemp(t.data())) std::exit(1);
        return t;
    }
    std::filesystem::path dir;
    app::HeadlessGame game;
};

// Full frames, drawn whole and presented.
double full_frames(Window& w, engine::App& app) {
    sdl::draw_and_present(app, *w.canvas, w.renderer, w.window, true);  // caches warm
    double start = now_ms();
    for (int i = 0; i < kFrames; ++i) {
        pump();
        sdl::draw_and_present(app, *w.canvas, w.renderer, w.window, true);
    }
    return (now_ms() - start) / kFrames;
}

// Key presses on the board, a letter and then its removal, each its own
// frame: the input, the frame's passes, and what changed drawn and presented.
double key_frames(Window& w, app::HeadlessGame& g) {
    game::Crossword* cw = g.crossword();
    sdl::draw_and_present(g.app, *w.canvas, w.renderer, w.window, true);
    double start = now_ms();
    for (int i = 0; i < kFrames; ++i) {
        pump();
        if (i % 2 == 0)
            cw->_key_press("а");
        else
            g.app.push_input_as<engine::KeyEvent>(engine::KeyEvent{engine::Key::Backspace});
        g.app.frame(engine::App::kFixedStep);
        sdl::draw_and_present(g.app, *w.canvas, w.renderer, w.window, false);
    }
    return (now_ms() - start) / kFrames;
}

// The empty window's frame, from its own process, as it would run alone.
double reference(const std::string& empty_window) {
    std::string cmd = empty_window + " --frames " + std::to_string(kFrames);
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    double ms = -1;
    if (!p || std::fscanf(p.get(), "%lf", &ms) != 1) {
        std::fprintf(stderr, "no figure from %s\n", cmd.c_str());
        std::exit(1);
    }
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // [--only SCREEN] [empty_window]: one case alone, for a profiler.
    std::string only;
    std::string empty_window =
        (std::filesystem::path(argv[0]).parent_path() / "empty_window").string();
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            empty_window = argv[i];
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<double> board_full;
    for (const Case& c : cases()) {
        if (!only.empty() && only != c.name) continue;
        std::vector<double> game_ms, ref_ms;
        for (int r = 0; r < kRounds; ++r) {
            {
                Window w;
                Game g(c);
                game_ms.push_back(full_frames(w, g.game.app));
            }
            ref_ms.push_back(reference(empty_window));
        }
        double a = median(game_ms), b = median(ref_ms);
        if (c.name == "board-1026") board_full = game_ms;
        std::printf("%-18s %7.3f %7.3f %5.2f\n", c.name.c_str(), a, b, a / b);
        std::fflush(stdout);
    }
    // The key press against the full frame of its board, alternated too.
    std::vector<double> key_ms, full_ms;
    Case board{"keypress-1026", 1026, played_today, nothing};
    int key_rounds = only.empty() || only == board.name ? kRounds : 0;
    for (int r = 0; r < key_rounds; ++r) {
        {
            Window w;
            Game g(board);
            key_ms.push_back(key_frames(w, g.game));
        }
        {
            Window w;
            Game g(board);
            full_ms.push_back(full_frames(w, g.game.app));
        }
    }
    if (key_rounds > 0) {
        double a = median(key_ms), b = median(full_ms);
        std::printf("%-18s %7.3f %7.3f %5.2f\n", "keypress-1026", a, b, a / b);
    }
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) > 0)
        std::printf("load average %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    SDL_Quit();
    return 0;
}
