#pragma once
// A whole game on the headless backend, driven frame by frame by a test.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/app.h"
#include "engine/control.h"
#include "engine/folder_store.h"
#include "game/board/crossword.h"
#include "game/game.h"
#include "game/puzzle_numbers.h"

namespace fixture {

inline std::filesystem::path fresh_dir(const std::string& tag) {
    static int counter = 0;
    auto p =
        std::filesystem::temp_directory_path() /
        ("cw-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(p);
    return p;
}

// Catalogue files for a single word-list puzzle, numbered as given.
inline game::Catalogue one_puzzle(int number, const std::string& json_text) {
    const auto band = game::band_of(number).value_or(game::Difficulty::Hard);
    const std::string folder(game::difficulty_folder(band));
    return game::Catalogue({{folder + "/" + std::to_string(number) + ".json", json_text}});
}

struct Game {
    explicit Game(std::optional<game::Catalogue> catalogue = std::nullopt)
        : dir(fresh_dir("game")),
          store(dir),
          storage(store),
          app(platform, storage),
          game(catalogue ? game::Game(app, std::move(*catalogue)) : game::Game(app)) {}
    ~Game() { std::filesystem::remove_all(dir); }

    void start(std::optional<int> puzzle) { game.start(puzzle); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            app.frame(engine::App::kFixedStep);
    }
    void tap(engine::Vec2 p) {
        app.push_input(engine::PointerEvent{engine::PointerEvent::Kind::Press, p, 1, {}});
        frames();
        app.push_input(engine::PointerEvent{engine::PointerEvent::Kind::Release, p, 1, {}});
        frames();
    }
    void press(const std::string& name) {
        auto* c = app.screen()->find_as<engine::Control>(name);
        ASSERT_TRUE(c) << name;
        tap(c->screen_rect().centre());
    }
    game::Crossword& crossword() { return *dynamic_cast<game::Crossword*>(app.screen()); }
    game::Square& square(std::size_t i) {
        return *static_cast<game::Square*>(crossword().squares().at(i));
    }
    void tap_square(std::size_t i) { tap(square(i).screen_transform().origin); }

    std::filesystem::path dir;
    headless::HeadlessPlatform platform;
    engine::FolderStore store;
    engine::Storage storage;
    engine::App app;
    game::Game game;
};

}  // namespace fixture
