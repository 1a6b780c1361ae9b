#pragma once

#include "engine/geometry.h"

namespace engine {

// The view of the world layer. Zoom is world units per area unit (1 shows
// the world at its size, 2 shows twice as much, smaller); it acts about the
// anchor, and position (0, 0) with zoom 1 shows the world unchanged.
//
// The world is laid out for an area of its own (the board's: 540 units
// wide), which the screen's layout places on the screen: its origin at
// `area_origin`, `area_scale` screen units to a world unit. World positions,
// drags and the camera's pans are in area units.
struct Camera {
    Vec2 position;
    float zoom = 1;
    Vec2 anchor{270, 480};
    Vec2 area_origin;
    float area_scale = 1;

    Vec2 world_to_area(Vec2 w) const { return anchor + (w - anchor - position) / zoom; }
    Vec2 world_to_screen(Vec2 w) const { return area_origin + world_to_area(w) * area_scale; }
    Vec2 screen_to_world(Vec2 s) const { return (to_area(s) - anchor) * zoom + anchor + position; }
    // A screen point, or a motion on the screen, in area units.
    Vec2 to_area(Vec2 s) const { return (s - area_origin) / area_scale; }
    Vec2 motion_to_area(Vec2 d) const { return d / area_scale; }
    // The world's scale on the screen.
    float screen_scale() const { return area_scale / zoom; }
    friend bool operator==(const Camera&, const Camera&) = default;
    bool is_identity() const {
        return position == Vec2{} && zoom == 1 && area_origin == Vec2{} && area_scale == 1;
    }
};

}  // namespace engine
