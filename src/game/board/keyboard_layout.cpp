#include "game/board/keyboard_layout.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The band's two ends, and between two keys of a row; a narrow phone's keys
// stand closer so that each stays wide enough for a finger.
struct Spacing {
    float margin;
    float gap;
};
Spacing spacing(float width) {
    return width < 360 ? Spacing{1, 2} : Spacing{3, 4};
}

float row_gap(float key_h) {
    return std::round(key_h * 0.15f);
}

// The third row's pitch when the two specials stand at its ends.
float row3_pitch(float width, float special_w) {
    const Spacing sp = spacing(width);
    return (width - 2 * sp.margin - 2 * (special_w + sp.gap)) / 10;
}

float special_width(const KeySizes& s) {
    // As wide as a key would be, but never under the special's minimum.
    return std::max(s.min_special, 43.f);
}
}  // namespace

int keyboard_rows(float width, const KeySizes& s) {
    return row3_pitch(width, special_width(s)) - spacing(width).gap >= s.min_key_w ? 3 : 4;
}

KeyboardPlan plan_keyboard(engine::Vec2 o, float width, const KeySizes& s) {
    const auto [kMargin, kGap] = spacing(width);
    KeyboardPlan plan;
    plan.rows = keyboard_rows(width, s);
    const float pitch = (width - 2 * kMargin) / 11;
    const float step = s.key_h + row_gap(s.key_h);
    auto row_y = [&](int row) { return o.y + static_cast<float>(row - 1) * step; };
    const float sw = special_width(s);
    const float p3 = plan.rows == 3 ? std::min(pitch, row3_pitch(width, sw)) : pitch;
    // Row 3 starts after the menu key, or alone in its row, centred under
    // the two rows of eleven.
    const float row3_x =
        plan.rows == 3 ? o.x + kMargin + sw + kGap : o.x + (width - 10 * p3) / 2 + kGap / 2;
    for (std::size_t k = 0; k < KEYBOARD.size(); ++k) {
        const KeySpec& place = KEYBOARD[k];
        const float i = static_cast<float>(place.i);
        if (place.row == 3)
            plan.keys[k] = {row3_x + i * p3, row_y(3), p3 - kGap, s.key_h};
        else
            plan.keys[k] = {o.x + kMargin + i * pitch, row_y(place.row), pitch - kGap, s.key_h};
    }
    if (plan.rows == 3) {
        plan.menu = {o.x + kMargin, row_y(3), sw, s.key_h};
        plan.backspace = {o.x + width - kMargin - sw, row_y(3), sw, s.key_h};
    } else {
        // Wide keys at the two ends of their own row, where a thumb finds them.
        const float w = std::max(sw, 3 * pitch - kGap);
        plan.menu = {o.x + kMargin, row_y(4), w, s.key_h};
        plan.backspace = {o.x + width - kMargin - w, row_y(4), w, s.key_h};
    }
    plan.height = static_cast<float>(plan.rows) * step - row_gap(s.key_h);
    return plan;
}

}  // namespace game
