#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    float length() const;
};

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Rect intersect(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color, Color) = default;
    // "b6d299" -> Color; nothing for anything that is not six hex digits.
    static std::optional<Color> from_hex(std::string_view hex);
    // For colours written in code: a bad one is a misuse (checked in debug
    // builds), drawn black otherwise.
    static Color hex(std::string_view hex);
    std::string to_hex() const;  // six lowercase hex digits, alpha left out
    Color with_alpha(float opacity) const;
    Color modulate(Color other) const;
};

constexpr Color rgb(std::uint32_t v) {
    return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v), 255};
}

// The engine's own looks are plain greys: an app gives its colours as styles.
namespace neutral {
constexpr Color grey(std::uint8_t level, std::uint8_t alpha = 255) {
    return Color{level, level, level, alpha};
}
inline constexpr Color white = grey(255);
inline constexpr Color black = grey(0);
inline constexpr Color none = grey(0, 0);
}  // namespace neutral

}  // namespace engine
