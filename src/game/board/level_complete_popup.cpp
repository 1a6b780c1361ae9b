#include "game/board/level_complete_popup.h"

#include <algorithm>

#include "game/popup_kit.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kW = 500;
constexpr float kH = 820;
constexpr float kListTop = 126;
constexpr float kListBottom = kH - 104;

engine::Button& make_button(engine::Popup& p, const char* name, const char* text, float x,
                            engine::Color fill) {
    return popup_button(p, name, text, {x, kH - 84, (kW - 60) / 2, 64}, fill, 26);
}
}  // namespace

LevelCompletePopup::LevelCompletePopup()
    : Popup("LevelCompletePopup", {kW, kH}, 11, theme::POPUP),
      LCCCloseButton(make_button(*this, "LCCCloseButton", "Close", 20, engine::rgb(0x4a9d5b))),
      LCCBackButton(make_button(*this, "LCCBackButton", "Home", kW / 2 + 10, theme::accent)) {
    centre();
}

void LevelCompletePopup::open_popup(const std::string& theme, const std::vector<Entry>& words) {
    theme_ = theme;
    words_ = words;
    Popup::open_popup();
}

void LevelCompletePopup::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    engine::Rect r = t.map(local_rect());
    draw_popup_title(canvas, t, r, "Puzzle solved!", engine::rgb(0x2f7d3f), 38);
    engine::TextStyle sub;
    sub.size = 22;
    sub.color = t.paint(theme::ink_soft);
    canvas.draw_text(theme_.empty() ? "Your words" : "Your words: " + theme_,
                     {r.x + 20, r.y + 72, r.w - 40, 36}, sub);
    if (words_.empty()) return;
    // Every word on one line, answer then gloss; lines shrink to fit them all.
    float row = std::min(34.f, (kListBottom - kListTop) / static_cast<float>(words_.size()));
    float size = std::min(22.f, row * 0.72f);
    engine::TextStyle answer;
    answer.size = size;
    answer.bold = true;
    answer.h = engine::HAlign::Left;
    answer.color = t.paint(theme::ink);
    answer.min_size = 9;
    engine::TextStyle gloss = answer;
    gloss.bold = false;
    gloss.wrap = true;  // a long gloss shrinks rather than run out of its row
    gloss.color = t.paint(theme::ink_soft);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        float y = r.y + kListTop + row * static_cast<float>(i);
        if (i % 2 == 0) {
            canvas.fill_rect({r.x + 16, y, r.w - 32, row}, t.paint(engine::rgb(0xf1f4f8)));
        }
        canvas.draw_text(words_[i].first, {r.x + 26, y, 170, row}, answer);
        canvas.draw_text(words_[i].second, {r.x + 200, y, r.w - 222, row}, gloss);
    }
}

}  // namespace game
