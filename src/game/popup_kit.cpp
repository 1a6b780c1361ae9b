#include "game/popup_kit.h"

namespace game {

void draw_popup_title(engine::Canvas& canvas, const engine::Transform& t, engine::Rect r,
                      const std::string& title, engine::Color color, float size) {
    engine::TextStyle s;
    s.size = size;
    s.bold = true;
    s.color = t.paint(color);
    canvas.draw_text(title, {r.x + 20, r.y + 22, r.w - 40, 50}, s);
}

}  // namespace game
