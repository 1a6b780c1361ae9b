#include "game/board/word_card.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/utf8.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kPad = 4;
constexpr float kForm = 36, kGlossLine = 25, kOneLine = 26, kNote = 22;
constexpr float kSide = 12;  // the text's margin at each side
constexpr float kGlossSize = 20;

// Whether a gloss takes two lines of the card, judged before it is drawn
// from a glyph wider than the font's average, so that a gloss judged to
// take one line never needs more.
bool gloss_wraps(const std::string& gloss, float text_w) {
    return 0.62f * kGlossSize * static_cast<float>(utf8::char_count(gloss)) > text_w;
}
}  // namespace

WordCard::WordCard() : Node("WordCard") {
    hide();
}

void WordCard::show_word(LearnerWord word, bool fade) {
    word_ = std::move(word);
    left_ = kShown;
    fade_ = fade;
    set_opacity(1);
    place();
    show();
}

void WordCard::dismiss() {
    word_.reset();
    hide();
}

void WordCard::set_places(engine::Rect usual, engine::Rect other) {
    usual_ = usual;
    other_ = other;
    in_other_ = false;
    place();
}

float WordCard::height() const {
    if (!word_) return kHeight;
    return 2 * kPad + kForm + (two_lines_ ? 2 * kGlossLine : kOneLine) +
           (word_->note.empty() ? 0 : kNote);
}

void WordCard::place() {
    two_lines_ = word_ && gloss_wraps(word_->gloss, usual_.w - 2 * kSide);
    rect_ = spot(in_other_, height());
    set_position({rect_.x, rect_.y});
}

engine::Rect WordCard::spot(bool other, float h) const {
    // The usual place keeps its foot (over the clue row, or at the foot of
    // the board), the other its top.
    return other ? engine::Rect{other_.x, other_.y, other_.w, h}
                 : engine::Rect{usual_.x, usual_.y + usual_.h - h, usual_.w, h};
}

void WordCard::avoid(const std::vector<engine::Rect>& keep_clear) {
    const float h = height();
    auto covered = [&](engine::Rect place) {
        float area = 0;
        for (const engine::Rect& r : keep_clear) {
            const engine::Rect both = place.intersect(r);
            if (both.w > 0 && both.h > 0) area += both.w * both.h;
        }
        return area;
    };
    in_other_ = covered(spot(true, h)) < covered(spot(false, h));
    place();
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
    auto line = [&](const std::string& text, float y, float line_h, float size, bool bold,
                    engine::Color color) {
        if (text.empty()) return;
        engine::TextStyle s;
        s.size = size * t.scale.y;
        s.min_size = 12 * t.scale.y;
        s.bold = bold;
        s.wrap = true;
        s.color = t.paint(color);
        canvas.draw_text(text, t.map(engine::Rect{kSide, y, w - 2 * kSide, line_h}), s);
    };
    const float gloss_h = two_lines_ ? 2 * kGlossLine : kOneLine;
    line(word_->form, kPad, kForm, 28, true, theme::ink);
    line(word_->gloss, kPad + kForm, gloss_h, kGlossSize, false, theme::ink);
    line(word_->note, kPad + kForm + gloss_h, kNote, 16, false, theme::ink_soft);
}

}  // namespace game
