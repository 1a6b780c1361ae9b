/*
 * Builds the key a rounded shape's pixels are cached by, and its hash. shape_key() brings shapes
 * that draw alike to the same key, and with_face() then adds the colour under a border.
 */
#include "backends/core/shape_key.h"

#include <algorithm>
#include <cmath>

namespace core {

std::size_t ShapeKeyHash::operator()(const ShapeKey& k) const {
    std::size_t h = 0;
    for (std::uint32_t v : {static_cast<std::uint32_t>(k.w), static_cast<std::uint32_t>(k.h),
                            static_cast<std::uint32_t>(k.radius_q),
                            static_cast<std::uint32_t>(k.border), k.rgba, k.face_rgba})
        h = h * 1000003u ^ v;
    return h;
}

std::uint32_t pack_rgba(engine::Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

engine::Color unpack_rgba(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::optional<ShapeKey> shape_key(int w, int h, float radius, int border, engine::Color c) {
    if (w <= 0 || h <= 0 || c.a == 0 || border < 0) return std::nullopt;
    ShapeKey k;
    k.w = w;
    k.h = h;
    // For 40 x 20 a radius of 15 is cut to 10 and kept as 2560, and a border of 10 becomes 0, a
    // fill, since 10 * 2 reaches the shorter side.
    float r = std::clamp(radius, 0.f, static_cast<float>(std::min(w, h)) / 2);
    k.radius_q = static_cast<int>(std::lround(r * ShapeKey::kRadiusSteps));
    k.border = border * 2 >= std::min(w, h) ? 0 : border;
    k.rgba = pack_rgba(c);
    return k;
}

ShapeKey with_face(ShapeKey border, engine::Color face) {
    // Every transparent face becomes 0 whatever its colour; a visible one has a nonzero alpha byte
    // and so never packs to 0.
    border.face_rgba = face.a == 0 ? 0 : pack_rgba(face);
    return border;
}

}  // namespace core
