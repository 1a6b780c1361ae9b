/*
 * Draws popup text laid out in the popup's own units, scaling box and font size together by its
 * transform.
 */
#include "game/popup_kit.h"

namespace game {

void draw_local_text(engine::Canvas& canvas, const engine::Transform& t, std::string_view text,
                     engine::Rect local, engine::TextStyle style) {
    style.size *= t.scale.y;
    style.min_size *= t.scale.y;
    canvas.draw_text(text, t.map(local), style);
}

void draw_popup_title(engine::Canvas& canvas, const engine::Transform& t, engine::Rect r,
                      const std::string& title, engine::Color color, float size) {
    engine::TextStyle s;
    s.size = size;
    s.bold = true;
    s.color = t.paint(color);
    // A long title wraps, then shrinks, rather than run past the panel.
    s.wrap = true;
    s.min_size = 16;
    // r is in screen units, so the scale is undone first: 300 wide at scale 0.5 is 600, leaving a
    // 560 wide box.
    const float w = r.w / t.scale.x;
    draw_local_text(canvas, t, title, {20, 22, w - 40, 50}, s);
}

}  // namespace game
