#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Difficulty { Easy, Normal, Hard };

inline constexpr std::array<Difficulty, 3> DIFFICULTIES = {Difficulty::Easy, Difficulty::Normal,
                                                           Difficulty::Hard};
inline constexpr int PUZZLES_PER_DIFFICULTY = 30;

// The numbers of the catalogue: 1001-1030 Easy, 2001-2030 Normal, 3001-3030
// Hard; place counts from 1 within the difficulty.
constexpr int puzzle_number(Difficulty d, int place) {
    return (static_cast<int>(d) + 1) * 1000 + place;
}

constexpr bool is_puzzle_number(int n) {
    int place = n % 1000;
    int thousands = n / 1000;
    return thousands >= 1 && thousands <= 3 && place >= 1 && place <= PUZZLES_PER_DIFFICULTY;
}

// Every puzzle number in the order of the puzzle list: Easy, Normal, Hard,
// each ascending.
constexpr std::array<int, 3 * PUZZLES_PER_DIFFICULTY> all_puzzle_numbers() {
    std::array<int, 3 * PUZZLES_PER_DIFFICULTY> out{};
    std::size_t i = 0;
    for (Difficulty d : DIFFICULTIES) {
        for (int place = 1; place <= PUZZLES_PER_DIFFICULTY; ++place)
            out[i++] = puzzle_number(d, place);
    }
    return out;
}

// The bands by which the game sorts a number into a difficulty: below 2000 is
// Easy, between 2000 and 3000 Normal, above 3000 Hard. 2000 and 3000
// themselves fall in none.
constexpr bool in_band(Difficulty d, int n) {
    switch (d) {
        case Difficulty::Easy:
            return n < 2000;
        case Difficulty::Normal:
            return n > 2000 && n < 3000;
        case Difficulty::Hard:
            return n > 3000;
    }
    return false;
}

constexpr std::optional<Difficulty> band_of(int n) {
    for (Difficulty d : DIFFICULTIES) {
        if (in_band(d, n)) return d;
    }
    return std::nullopt;
}

// The folder of puzzles/ that holds a difficulty's definitions.
constexpr std::string_view difficulty_folder(Difficulty d) {
    constexpr std::string_view kFolders[] = {"easy", "normal", "hard"};
    return kFolders[static_cast<int>(d)];
}

// A puzzle number's difficulty band and the number shown to the player.
struct ShownNumber {
    int difficulty = -1;  // the Difficulty's index; -1 outside every band
    int shown = 0;
};

constexpr ShownNumber shown_number(int n) {
    if (auto d = band_of(n)) return {static_cast<int>(*d), n - puzzle_number(*d, 0)};
    return {};
}

}  // namespace game
