#pragma once

#include <string_view>

namespace game {

// The game's named groups of nodes: the board's squares, and the puzzle
// buttons of Home (Easy holds all of them; Normal and Hard one tab each).
enum class Collection { Squares, Easy, Normal, Hard };

// The engine keeps collections by name; this is that name.
constexpr std::string_view collection_name(Collection c) {
    switch (c) {
        case Collection::Squares:
            return "SQUARES";
        case Collection::Easy:
            return "EASY";
        case Collection::Normal:
            return "NORMAL";
        case Collection::Hard:
            return "HARD";
    }
    return "";
}

}  // namespace game
