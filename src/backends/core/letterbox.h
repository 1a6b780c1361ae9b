#pragma once

#include "engine/geometry.h"

namespace core {

// Where the logical picture sits in a drawing surface: scaled uniformly to
// fit, centred, with bars on the two other sides where its proportions
// differ. The game lays itself out for the surface's own shape, so in play
// the picture fills it and there are no bars. Physical units are the
// surface's pixels.
struct Letterbox {
    float scale = 1;  // physical pixels per logical unit
    float x = 0;      // top left of the picture, physical
    float y = 0;
    float output_w = 540;  // the whole surface, physical
    float output_h = 960;
    engine::Vec2 logical{540, 960};  // the picture's size in logical units

    engine::Vec2 to_physical(engine::Vec2 logical) const;
    engine::Rect to_physical(engine::Rect logical) const;
    engine::Vec2 to_logical(engine::Vec2 physical) const;
    // A touch position, as a fraction of the surface on each axis.
    engine::Vec2 normalised_to_logical(float nx, float ny) const;
    // The picture in physical units.
    engine::Rect picture() const;
    bool has_bars() const;
    // Whether a logical point lies in the picture rather than in a bar.
    bool contains(engine::Vec2 logical) const;
};

Letterbox fit_letterbox(int output_w, int output_h, engine::Vec2 logical = {540, 960});

// Whether a logical point lies in a 540 x 960 picture.
bool in_picture(engine::Vec2 logical);

}  // namespace core
