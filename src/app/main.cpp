// The game: a window by default, or the scenario runner with --script.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/scenario_runner.h"
#include "backends/sdl/data_folder.h"
#include "backends/sdl/main_loop.h"
#include "backends/sdl/screenshot.h"
#include "backends/sdl/sdl_platform.h"
#include "engine/folder_store.h"
#include "game/game.h"

namespace {

int run_game(const app::Options& o) {
    // The folder keeps the game's name, so that saves from every version are
    // found again.
    std::filesystem::path folder =
        o.data_dir ? std::filesystem::path(*o.data_dir) : sdl::data_folder("crossword");
    // Checked before anything is built, so a failure here opens no platform and leaves no store
    // behind.
    if (folder.empty()) {
        std::cerr << "no folder for saved games; pass --data-dir DIR\n";
        return 1;
    }
    // Each object is built from those above it, and they are destroyed in reverse, so the game
    // goes first and the platform last.
    sdl::SdlPlatform platform;
    engine::FolderStore store(folder);
    engine::Storage storage(store);
    engine::App app(platform, storage);
    game::Game game(app, app::ad_settings(o));
    // Set before start, which builds the first screen.
    game.settings().first_run_how_to = o.how_to;
    game.start(o.puzzle);
    sdl::WindowOptions w;
    w.title = "Russian Crossword";
    w.width = o.window_width;
    w.height = o.window_height;
    if (const char* frames = std::getenv("CROSSWORD_MAX_FRAMES"))
        w.max_frames = std::stoull(frames);
    return sdl::run_window(app, w);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    // Bad options and an unreadable script both exit with 2; a missing save folder exits with 1.
    if (!options) {
        std::cerr << error << '\n';
        return 2;
    }
    if (!options->script) return run_game(*options);
    // Declared outside the branch because in may point to it until the script has run; a script
    // named "-" leaves it unopened and reads standard input.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (*options->script != "-") {
        file.open(*options->script);
        if (!file) {
            std::cerr << "cannot read " << *options->script << '\n';
            return 2;
        }
        in = &file;
    }
    return app::run_script(*in, std::cout, std::cerr, *options, sdl::save_screenshot);
}
