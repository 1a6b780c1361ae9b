#include "game/board/word_card.h"

#include <algorithm>

#include "engine/canvas.h"
#include "game/theme.h"

namespace game {

WordCard::WordCard() : Node("WordCard") {
    hide();
}

void WordCard::show_word(LearnerWord word, bool fade) {
    word_ = std::move(word);
    left_ = kShown;
    fade_ = fade;
    set_opacity(1);
    show();
}

void WordCard::dismiss() {
    word_.reset();
    hide();
}

void WordCard::set_rect(engine::Rect r) {
    rect_ = r;
    set_position({r.x, r.y});
}

void WordCard::process(double dt) {
    if (!word_) return;
    left_ -= dt;
    if (left_ <= 1e-9) {
        dismiss();
        return;
    }
    set_opacity(fade_ ? static_cast<float>(std::min(1.0, left_ / kFade)) : 1.f);
}

void WordCard::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    if (!word_) return;
    const float w = rect_.w, h = rect_.h;
    const float radius = 14 * t.scale.y;
    const engine::Rect card = t.map(engine::Rect{0, 0, w, h});
    canvas.fill_rounded_rect(card, radius, t.paint(theme::clue_panel));
    canvas.stroke_rounded_rect(card, radius, 2 * t.scale.y, t.paint(theme::accent));

    auto line = [&](const std::string& text, float y, float line_h, float size, bool bold,
                    engine::Color color) {
        if (text.empty()) return;
        engine::TextStyle s;
        s.size = size * t.scale.y;
        s.min_size = 10 * t.scale.y;
        s.bold = bold;
        s.color = t.paint(color);
        canvas.draw_text(text, t.map(engine::Rect{12, y, w - 24, line_h}), s);
    };
    const bool has_note = !word_->note.empty();
    const float top = has_note ? 6 : 14;
    line(word_->form, top, 36, 28, true, theme::ink);
    line(word_->gloss, top + 36, 26, 20, false, theme::ink);
    line(word_->note, top + 62, 22, 16, false, theme::ink_soft);
}

}  // namespace game
