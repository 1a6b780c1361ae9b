#pragma once

#include <algorithm>
#include <cmath>

#include "engine/view.h"

namespace game {

// The board screen's top bar (the zoom buttons, the title and the balance),
// below the safe edge: a little taller on a taller screen.
inline float top_bar_height(const engine::View& view) {
    return std::clamp(std::round(view.size.y / 16), 52.f, 60.f);
}

}  // namespace game
