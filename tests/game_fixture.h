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

// The 5x5 lattice: across 1 row 1, across 2 row 3, across 3 row 5; down 1
// column 1, down 2 column 3, down 3 column 5. Squares 0-4 are row 1, 5-9
// row 3, 10-14 row 5, then 15 (1,2), 16 (1,4), 17 (3,2), 18 (3,4), 19 (5,2),
// 20 (5,4).
inline constexpr const char* kLattice = R"({"puzzle_number": 1001, "theme": "Everyday words",
  "accross_words": [["повар", 1, 1], ["сосед", 1, 3], ["класс", 1, 5]],
  "down_words": [["песок", 1, 1], ["весна", 3, 1], ["редис", 5, 1]],
  "blanks": [[2, 2], [4, 2], [2, 4], [4, 4]],
  "accross_clue_list": ["cook", "neighbour", "class"],
  "down_clue_list": ["sand", "spring", "radish"],
  "zoom_steps": 1, "grid_position": [64, 136]})";

// A small board whose file carries the learner's lists: орел is read орёл,
// and лес carries a form of another word on purpose, which never shows.
inline game::Catalogue learner_puzzle() {
    return fixture::one_puzzle(2001, R"({"puzzle_number": 2001, "theme": "Birds",
      "accross_words": [["орел", 1, 1]], "down_words": [["оса", 1, 1], ["лес", 4, 1]],
      "auto_fill_size": [4, 3],
      "accross_clue_list": ["eagle"], "down_clue_list": ["wasp", "forest"],
      "accross_forms": ["орёл"], "down_forms": ["оса́", "лис"],
      "accross_notes": ["m."], "down_notes": ["f.", ""],
      "zoom_steps": 0, "grid_position": [48, 96]})");
}

// The folder comes first, so that it exists for the game's whole life.
struct DataFolder {
    std::filesystem::path dir = fresh_dir("game");
    ~DataFolder() { std::filesystem::remove_all(dir); }
};

// A game on a fresh folder, played as by someone who knows it: the how-to of
// a first run stays closed unless a test asks for it.
struct Game : DataFolder, app::HeadlessGame {
    explicit Game(std::optional<game::Catalogue> catalogue = std::nullopt, bool how_to = false)
        : app::HeadlessGame({dir, {}, std::move(catalogue), {2026, 1, 1}, nullptr, how_to}) {}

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
