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

void WordCard::set_places(engine::Rect usual, engine::Rect other) {
    usual_ = usual;
    other_ = other;
    rect_ = usual;
    set_position({usual.x, usual.y});
}

void WordCard::avoid(const std::vector<engine::Rect>& keep_clear) {
    auto covered = [&](engine::Rect place) {
        int n = 0;
        for (const engine::Rect& r : keep_clear) {
            const engine::Rect both = place.intersect(r);
            n += both.w > 0 && both.h > 0;
        }
        return n;
    };
    rect_ = covered(other_) < covered(usual_) ? other_ : usual_;
    set_position({rect_.x, rect_.y});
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

    // Each line wraps before it shrinks, and shrinks no further than a
    // phone's smallest readable size: a long gloss takes two lines, a long
    // note a smaller size.
    const float text_w = w - 24;
    auto line = [&](const std::string& text, float y, float line_h, float size, bool bold,
                    engine::Color color) {
        if (text.empty()) return;
        engine::TextStyle s;
        s.size = size * t.scale.y;
        s.min_size = 12 * t.scale.y;
        s.bold = bold;
        s.wrap = true;
        s.color = t.paint(color);
        canvas.draw_text(text, t.map(engine::Rect{12, y, text_w, line_h}), s);
    };
    constexpr float kForm = 36, kGlossLine = 25, kNote = 22;
    const bool two_lines = canvas.measure_text(word_->gloss, 20, false).x > text_w;
    const float gloss_h = two_lines ? 2 * kGlossLine : 26;
    const float note_h = word_->note.empty() ? 0 : kNote;
    const float top = std::max(4.f, (h - kForm - gloss_h - note_h) / 2);
    line(word_->form, top, kForm, 28, true, theme::ink);
    line(word_->gloss, top + kForm, gloss_h, 20, false, theme::ink);
    line(word_->note, top + kForm + gloss_h, kNote, 16, false, theme::ink_soft);
}

}  // namespace game
