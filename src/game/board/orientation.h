#pragma once

#include <string_view>

namespace game {

// The direction a selected square stands for. None until the board is
// assembled; a square that belongs to one word only keeps its direction.
enum class Orientation { None, Across, Down };

// The crossing direction; from None the board turns to across, as from down.
constexpr Orientation other(Orientation o) {
    return o == Orientation::Across ? Orientation::Down : Orientation::Across;
}

// The spelling the dump reports.
constexpr std::string_view orientation_name(Orientation o) {
    switch (o) {
        case Orientation::Across:
            return "accross";
        case Orientation::Down:
            return "down";
        case Orientation::None:
            break;
    }
    return "";
}

}  // namespace game
