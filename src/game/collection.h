#pragma once

#include <string_view>

namespace game {

// The game's named groups of nodes: the board's squares, and the puzzle
// buttons of Home: every button of the three tabs, and the Normal and the
// Hard tab's own. (The layout's name of the first is "EASY", though it holds
// all 90.)
enum class Collection { Squares, AllPuzzleButtons, NormalButtons, HardButtons };

// The engine keeps collections by name; this is that name.
constexpr std::string_view collection_name(Collection c) {
    switch (c) {
        case Collection::Squares:
            return "SQUARES";
        case Collection::AllPuzzleButtons:
            return "EASY";
        case Collection::NormalButtons:
            return "NORMAL";
        case Collection::HardButtons:
            return "HARD";
    }
    return "";
}

}  // namespace game
