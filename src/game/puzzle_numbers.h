#pragma once

namespace game {

// The numbers of the catalogue: 1001-1030 Easy, 2001-2030 Normal, 3001-3030 Hard.
constexpr bool is_puzzle_number(int n) {
    int place = n % 1000;
    int difficulty = n / 1000;
    return difficulty >= 1 && difficulty <= 3 && place >= 1 && place <= 30;
}

// A puzzle number's difficulty (0 Easy, 1 Normal, 2 Hard) and the number
// shown to the player, by the thousands as the game divides them: below 2000
// is Easy, between 2000 and 3000 Normal, above 3000 Hard.
struct ShownNumber {
    int difficulty = -1;  // -1 for 2000 and 3000 themselves
    int shown = 0;
};

constexpr ShownNumber shown_number(int n) {
    if (n < 2000) return {0, n - 1000};
    if (n > 2000 && n < 3000) return {1, n - 2000};
    if (n > 3000) return {2, n - 3000};
    return {};
}

}  // namespace game
