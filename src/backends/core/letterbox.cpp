/*
 * Fits a logical picture into an output surface with one scale and two centring offsets, and
 * converts points and rectangles between the two spaces. fit_letterbox works these out once; the
 * conversions only read them, so to_logical undoes to_physical but for float rounding.
 */
#include "backends/core/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace core {

using engine::App;
using engine::Rect;
using engine::Vec2;

Letterbox fit_letterbox(int output_w, int output_h, Vec2 logical) {
    Letterbox lb;
    // Sizes below 1 count as 1, which keeps the scale above zero and the division in to_logical
    // finite.
    lb.output_w = static_cast<float>(std::max(output_w, 1));
    lb.output_h = static_cast<float>(std::max(output_h, 1));
    lb.logical = {std::max(logical.x, 1.f), std::max(logical.y, 1.f)};
    // The tighter axis decides: 540 x 960 on 1080 x 2400 gives min(2, 2.5) = 2, a 1080 x 1920
    // picture and y = 240.
    lb.scale = std::min(lb.output_w / lb.logical.x, lb.output_h / lb.logical.y);
    // Whole-pixel offsets keep the edges of the picture and of everything
    // drawn on pixel boundaries sharp.
    lb.x = std::floor((lb.output_w - lb.logical.x * lb.scale) / 2);
    lb.y = std::floor((lb.output_h - lb.logical.y * lb.scale) / 2);
    return lb;
}

Vec2 Letterbox::to_physical(Vec2 logical) const {
    return {x + logical.x * scale, y + logical.y * scale};
}

Rect Letterbox::to_physical(Rect logical) const {
    return {x + logical.x * scale, y + logical.y * scale, logical.w * scale, logical.h * scale};
}

Vec2 Letterbox::to_logical(Vec2 physical) const {
    return {(physical.x - x) / scale, (physical.y - y) / scale};
}

Vec2 Letterbox::normalised_to_logical(float nx, float ny) const {
    return to_logical({nx * output_w, ny * output_h});
}

Rect Letterbox::picture() const {
    return {x, y, logical.x * scale, logical.y * scale};
}

bool Letterbox::has_bars() const {
    Rect p = picture();
    // Half a pixel of slack: a scale of 1079.99 / 540 leaves no bar worth drawing.
    return p.x >= 0.5f || p.y >= 0.5f || p.w < output_w - 0.5f || p.h < output_h - 0.5f;
}

bool Letterbox::contains(Vec2 p) const {
    // The right and bottom edges are outside, so x = 540 is already out of a 540 wide picture.
    return p.x >= 0 && p.y >= 0 && p.x < logical.x && p.y < logical.y;
}

bool in_picture(Vec2 logical) {
    return logical.x >= 0 && logical.y >= 0 && logical.x < App::kWidth && logical.y < App::kHeight;
}

}  // namespace core
