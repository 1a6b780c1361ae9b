#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine {

// Room that the system keeps for itself at the screen's edges (a notch, a
// gesture bar, rounded corners), in logical units.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
};

// The screen the game lays itself out on: its logical size, how many of the
// window's pixels (on the web, the page's CSS pixels) make one logical unit,
// and the safe-area insets. Screens place their controls for it; nothing is
// letterboxed.
struct View {
    Vec2 size{540, 960};
    float scale = 1;
    Insets safe;

    bool landscape() const { return size.x > size.y; }
    // A tablet or a desktop window: room for larger targets and text.
    bool roomy() const { return std::min(size.x, size.y) >= 600; }
    // The screen less the insets.
    Rect safe_rect() const {
        return {safe.left, safe.top, size.x - safe.left - safe.right,
                size.y - safe.top - safe.bottom};
    }
    friend bool operator==(const View&, const View&) = default;
};

// The view of a screen of `w` x `h` window (or CSS) pixels. Phones get one
// logical unit a pixel; a larger screen (its short side 640 px or more) gets
// up to 1.25 pixels a unit, so that its targets and text grow as well as its
// room.
View fit_view(float w, float h, Insets safe_pixels = {});

}  // namespace engine
