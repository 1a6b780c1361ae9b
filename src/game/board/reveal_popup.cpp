#include "game/board/reveal_popup.h"

#include "game/theme.h"

namespace game {

namespace {
constexpr float kW = 440;
constexpr float kH = 470;

engine::Button& make(engine::Popup& p, const char* name, const char* text, float y,
                     engine::Color fill) {
    engine::ButtonLook look;
    look.fill = fill;
    look.fill_down = fill.modulate(engine::rgb(0xc8c8c8));
    look.text_size = 24;
    auto& b = p.add<engine::Button>(name, engine::Vec2{kW - 60, 64}, text, look);
    b.set_position({30, y});
    return b;
}
}  // namespace

RevealPopupg::RevealPopupg()
    : Popup("RevealPopupg", {kW, kH}, 12),
      RevealLetterButton(
          make(*this, "RevealLetterButton", "Reveal letter  ·  1 coin", 96, theme::accent)),
      RevealWordButton(
          make(*this, "RevealWordButton", "Reveal word  ·  3 coins", 176, theme::accent)),
      RCVideoButton(
          make(*this, "RCVideoButton", "Watch a video  ·  +3 coins", 256, engine::rgb(0xd9822b))),
      RCCancelButton(make(*this, "RCCancelButton", "Cancel", 370, engine::rgb(0x8a93a3))) {
    RCVideoButton.hide();
    auto hide_me = [this] { hide(); };
    RevealLetterButton.on_pressed.connect(hide_me);
    RevealWordButton.on_pressed.connect(hide_me);
    RCVideoButton.on_pressed.connect(hide_me);
    centre();
}

void RevealPopupg::open_popup(bool completed, std::int64_t balance) {
    RevealLetterButton.set_disabled(false);
    RevealWordButton.set_disabled(false);
    if (balance < 3) RevealWordButton.set_disabled(true);
    if (balance < 1) RevealLetterButton.set_disabled(true);
    if (completed) {
        RevealLetterButton.set_disabled(true);
        RevealWordButton.set_disabled(true);
    }
    Popup::open_popup();
}

void RevealPopupg::open_popup_no_selection() {
    RevealLetterButton.set_disabled(true);
    RevealWordButton.set_disabled(true);
    Popup::open_popup();
}

void RevealPopupg::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    engine::Rect r = t.map(local_rect());
    engine::TextStyle title;
    title.size = 32;
    title.bold = true;
    title.color = t.paint(theme::ink);
    canvas.draw_text("Need a hint?", {r.x + 20, r.y + 24, r.w - 40, 50}, title);
}

}  // namespace game
