#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/geometry.h"

namespace core {

// A rounded rectangle as both backends draw it on whole pixels, and so what
// its cached pixels are kept by: its size, its corner radius (in 1/256 of a
// pixel, fine enough that the rounding never shows), its border width (0
// fills it) and colour. A border may carry the face it frames, drawn under
// it in the same copy (a square and its outline).
struct ShapeKey {
    int w = 0;
    int h = 0;
    int radius_q = 0;
    int border = 0;
    std::uint32_t rgba = 0;       // 0xRRGGBBAA of the fill or the border
    std::uint32_t face_rgba = 0;  // a border's face under it; 0: none

    static constexpr float kRadiusSteps = 256.f;
    float radius() const { return static_cast<float>(radius_q) / kRadiusSteps; }
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& k) const;
};

std::uint32_t pack_rgba(engine::Color c);
engine::Color unpack_rgba(std::uint32_t rgba);

// The shape a rounded rectangle of w x h pixels is drawn as: the radius cut
// to half the shorter side, and a border as wide as half of it filling it
// whole. Nothing for an empty or invisible one.
std::optional<ShapeKey> shape_key(int w, int h, float radius, int border, engine::Color c);

// The same shape with a face under its border, the face of that size and
// radius; a face that hides nothing of itself (transparent) is left out.
ShapeKey with_face(ShapeKey border, engine::Color face);

}  // namespace core
