#pragma once
// A whole game on the headless backend, driven frame by frame by a test.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_game.h"
#include "game/board/crossword.h"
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

// The folder comes first, so that it exists for the game's whole life.
struct DataFolder {
    std::filesystem::path dir = fresh_dir("game");
    ~DataFolder() { std::filesystem::remove_all(dir); }
};

struct Game : DataFolder, app::HeadlessGame {
    explicit Game(std::optional<game::Catalogue> catalogue = std::nullopt)
        : app::HeadlessGame({dir, {}, std::move(catalogue)}) {}

    void press(const std::string& name) {
        ASSERT_EQ(app::HeadlessGame::press(name), Press::Done) << name;
    }
    game::Crossword& crossword() { return *app::HeadlessGame::crossword(); }
    game::Square& square(std::size_t i) {
        return *static_cast<game::Square*>(crossword().squares().at(i));
    }
    void tap_square(std::size_t i) { tap(square(i).screen_transform().origin); }
};

}  // namespace fixture
