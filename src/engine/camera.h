#pragma once

#include "engine/geometry.h"

namespace engine {

// The view of the world layer. Zoom is world units per screen pixel (1 shows
// the world at its size, 2 shows twice as much, smaller); it acts about the
// screen centre, and position (0, 0) with zoom 1 shows the world unchanged.
struct Camera {
    Vec2 position;
    float zoom = 1;
    Vec2 anchor{270, 480};

    Vec2 world_to_screen(Vec2 w) const { return anchor + (w - anchor - position) / zoom; }
    Vec2 screen_to_world(Vec2 s) const { return (s - anchor) * zoom + anchor + position; }
    bool is_identity() const { return position == Vec2{} && zoom == 1; }
};

}  // namespace engine
