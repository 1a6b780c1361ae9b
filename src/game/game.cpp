#include "game/game.h"

#include "game/board/crossword.h"
#include "game/home/home.h"
#include "game/memory/memory_file.h"
#include "game/save_files.h"
#include "game/screen_id.h"
#include "game/words/words.h"

namespace game {

namespace {

// A first run: no file of the game's yet, neither the six nor the
// memory of words. A run that has been to Home leaves at least the two that
// the Home start creates and no data reset removes, so it comes once.
bool finds_no_files(const engine::Storage& storage) {
    for (const char* f : VALUE_FILES) {
        if (storage.file_exists(f)) return false;
    }
    for (const char* f : LINE_FILES) {
        if (storage.file_exists(f)) return false;
    }
    return !storage.file_exists(MEMORY_FILE);
}

// Each screen is built in a function of its own, never folded into the
// builder: the page's wasm is cut at its first frame, function by function,
// and its first part then carries Home's construction only.
template <class S, class... Args>
[[gnu::noinline]] std::unique_ptr<engine::Screen> build(GameContext& context, Args... args) {
    return std::make_unique<S>(context, args...);
}

}  // namespace

Game::Game(engine::App& app, ads::Settings ads) : Game(app, Catalogue(), ads) {}

Game::Game(engine::App& app, Catalogue catalogue, ads::Settings ads, const SoundBank* shared_sounds)
    : app_(app),
      global_([&app](const std::string& line) { app.print(line); }),
      catalogue_(std::move(catalogue)),
      ad_settings_(ads),
      sounds_(shared_sounds ? *shared_sounds : own_sounds_.emplace()),
      context_{app_, global_, catalogue_, ad_settings_, settings_, sounds_, lexicon_} {
    app_.set_screen_builder([this](const std::string& name) -> std::unique_ptr<engine::Screen> {
        if (screen_named(name) == ScreenId::Crossword) return build<Crossword>(context_);
        if (screen_named(name) == ScreenId::Words) return build<Words>(context_);
        if (screen_named(name) == ScreenId::Practice)
            return build<Crossword>(context_, ScreenId::Practice);
        return build<Home>(context_);
    });
}

void Game::start(std::optional<int> puzzle) {
    global_.set_how_to_due(settings_.first_run_how_to && finds_no_files(app_.storage()));
    if (puzzle) {
        global_.set_puzzle_number(*puzzle);
        app_.change_screen(screen_key(ScreenId::Crossword));
    } else {
        app_.change_screen(screen_key(ScreenId::Home));
    }
    app_.apply_pending_screen();
}

void Game::use_data(std::string_view packed) {
    catalogue_ = Catalogue(PackedData(packed));
    lexicon_.use(packed);
    whole_data_ = true;
}

bool Game::use_puzzle_data(std::string_view packed) {
    if (whole_data_) return true;
    PackedData part(packed);
    // A host may answer a missing file with another page: asking again for
    // it would ask for ever.
    if (!part.valid() || !part.has(global_.get_puzzle_number())) return false;
    catalogue_.add_part(std::move(part));
    return true;
}

void Game::wait_for_data(std::function<void(int puzzle)> ask) {
    whole_data_ = false;
    app_.set_screen_gate([this, ask = std::move(ask)](const std::string& screen) {
        std::optional<int> missing = missing_data(screen);
        if (missing) ask(*missing);
        return !missing;
    });
}

std::optional<int> Game::missing_data(const std::string& screen) const {
    if (whole_data_) return std::nullopt;
    switch (screen_named(screen)) {
        case ScreenId::Home:
            return std::nullopt;
        case ScreenId::Crossword: {
            int number = global_.get_puzzle_number();
            if (catalogue_.has_puzzle(number)) return std::nullopt;
            return number;
        }
        case ScreenId::Words:
        case ScreenId::Practice:
            break;
    }
    return 0;
}

}  // namespace game
