#pragma once

#include <algorithm>
#include <array>

#include "game/theme.h"

namespace game {

// Grid columns and rows run from 1 to 13.
inline constexpr int MAX_GRID_SIZE = 13;

// Column or row k to the centre of its cell in layout units: 32 + 64 (k - 1);
// 0 gives 0 and indices past the grid stop at its edge.
constexpr float cell_centre(int k) {
    k = std::clamp(k, 0, MAX_GRID_SIZE);
    return k == 0 ? 0.f : theme::CELL / 2 + theme::CELL * static_cast<float>(k - 1);
}

// The zoom levels of the board, out and in from the layout's own size.
inline constexpr int MIN_ZOOM_LEVEL = -3;
inline constexpr int MAX_ZOOM_LEVEL = 3;

// 1.25 raised to the level, as exact literals: multiplying by 1.25 and 0.8 in
// floating point would drift, and a step in and out must restore the scale.
constexpr float zoom_scale(int level) {
    constexpr std::array<float, 7> kScales = {0.512f, 0.64f, 0.8f, 1.f, 1.25f, 1.5625f, 1.953125f};
    level = std::clamp(level, MIN_ZOOM_LEVEL, MAX_ZOOM_LEVEL);
    return kScales[static_cast<std::size_t>(level - MIN_ZOOM_LEVEL)];
}

}  // namespace game
