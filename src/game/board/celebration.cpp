#include "game/board/celebration.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/canvas.h"
#include "game/theme.h"

namespace game {

namespace {
// A fixed scatter, so that every finish (and every test) looks the same.
// The salt is mixed in before the bits are stirred: added after one
// multiply, it only shifted each piece's draws by the same step, and the
// confetti fell as one diagonal line.
float scatter(int i, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 0x9E3779B9u ^
                      static_cast<std::uint32_t>(salt) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h % 1000) / 1000.f;
}
constexpr double kCoinFlight = 0.6;
constexpr double kCoinGap = 0.15;
}  // namespace

Celebration::Celebration() : Node("Celebration") {
    set_layer(20);
    hide();
}

void Celebration::start(engine::Rect area, engine::Vec2 from, engine::Vec2 to, int coins) {
    area_ = area;
    from_ = from;
    to_ = to;
    coins_ = std::max(0, coins);
    t_ = 0;
    running_ = true;
    show();
}

void Celebration::process(double dt) {
    if (!running_) return;
    t_ += dt;
    if (t_ >= kLength) {
        running_ = false;
        hide();
    }
}

engine::Rect Celebration::piece(int i) const {
    const float k = static_cast<float>(t_ / kLength);
    const float x = area_.x + scatter(i, 1) * area_.w;
    // Each piece starts at a height of its own over the grid's upper half,
    // so that the shower covers the grid from its first frame.
    const float start = area_.y - 20 + scatter(i, 3) * area_.h * 0.5f;
    const float fall = (0.3f + 0.5f * scatter(i, 2)) * area_.h;
    const float y = start + k * fall + std::sin(k * 9 + static_cast<float>(i)) * 6;
    return {x, y, 10, 6};
}

void Celebration::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    if (!running_) return;
    const engine::Color colours[] = {theme::accent, theme::gold, theme::go, theme::caution};
    for (int i = 0; i < kConfetti; ++i)
        canvas.fill_rounded_rect(t.map(piece(i)), 2 * t.scale.y, t.paint(colours[i % 4]));
    for (int i = 0; i < coins_; ++i) {
        const double start = i * kCoinGap;
        const double u = (t_ - start) / kCoinFlight;
        if (u <= 0 || u >= 1) continue;
        const float e = static_cast<float>(1 - (1 - u) * (1 - u));  // eases into the balance
        const float x = from_.x + (to_.x - from_.x) * e;
        const float y = from_.y + (to_.y - from_.y) * e - std::sin(e * 3.14159f) * 60;
        canvas.fill_rounded_rect(t.map(engine::Rect{x - 14, y - 14, 28, 28}), 14 * t.scale.y,
                                 t.paint(theme::gold));
        canvas.stroke_rounded_rect(t.map(engine::Rect{x - 14, y - 14, 28, 28}), 14 * t.scale.y,
                                   2 * t.scale.y, t.paint(theme::ink));
    }
}

}  // namespace game
