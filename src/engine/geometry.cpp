/*
 * Does the arithmetic for lengths, rectangle overlap and 8-bit colour channels, including the
 * conversion between colours and hex text.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/debug_check.h"

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersect(const Rect& o) const {
    float x0 = std::max(x, o.x);
    float y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w);
    float y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not meet get a zero size, never a negative one: spans 0..10 and 20..25
    // give x0 = 20 and x1 = 10, so the width is 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> Color::from_hex(std::string_view hex) {
    if (hex.size() != 6) return std::nullopt;
    std::uint8_t v[3];
    for (int i = 0; i < 3; ++i) {
        int hi = hex_digit(hex[2 * i]);
        int lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit is the high half: "b6" gives 11 * 16 + 6 = 182.
        v[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{v[0], v[1], v[2], 255};
}

Color Color::hex(std::string_view hex) {
    std::optional<Color> c = from_hex(hex);
    ENGINE_CHECK(c.has_value(), "a colour that is not six hex digits");
    return c.value_or(neutral::black);
}

std::string Color::to_hex() const {
    static const char* digits = "0123456789abcdef";
    std::string s(6, '0');
    const std::uint8_t v[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        s[2 * i] = digits[v[i] >> 4];
        s[2 * i + 1] = digits[v[i] & 15];
    }
    return s;
}

Color Color::with_alpha(float opacity) const {
    float o = std::clamp(opacity, 0.f, 1.f);
    // The clamp keeps the product within 0..255, so the cast cannot wrap. Alpha 255 at 0.5 is
    // 127.5, rounded to 128.
    return Color{r, g, b, static_cast<std::uint8_t>(std::lround(a * o))};
}

Color Color::modulate(Color o) const {
    auto m = [](std::uint8_t p, std::uint8_t q) {
        // Adding 127 rounds to nearest, and 255 leaves the other channel unchanged: (255 * q +
        // 127) / 255 is q.
        return static_cast<std::uint8_t>((static_cast<int>(p) * q + 127) / 255);
    };
    return Color{m(r, o.r), m(g, o.g), m(b, o.b), m(a, o.a)};
}

}  // namespace engine
