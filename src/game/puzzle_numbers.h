#pragma once

namespace game {

// The numbers of the catalogue: 1001-1030 Easy, 2001-2030 Normal, 3001-3030 Hard.
constexpr bool is_puzzle_number(int n) {
    int place = n % 1000;
    int difficulty = n / 1000;
    return difficulty >= 1 && difficulty <= 3 && place >= 1 && place <= 30;
}

}  // namespace game
