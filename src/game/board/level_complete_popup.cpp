#include "game/board/level_complete_popup.h"

#include <algorithm>

#include "game/popup_kit.h"
#include "game/theme.h"
#include "game/words/say_word.h"

namespace game {

const char* const UNSAVED_FINISH_LINE =
    "Could not save this yet: it will be saved when storage works again.";

namespace {
constexpr float kW = 500;
constexpr float kH = 820;
constexpr float kListTop = 126;
constexpr float kListBottom = kH - 136;
constexpr float kFormW = 180;
constexpr float kNoteW = 92;
// Far more words than the fullest puzzle of the catalogue (22); past it a
// word still shows, only without a tap target.
constexpr std::size_t kMaxWords = 64;

engine::Button& make_button(engine::Popup& p, const char* name, const char* text, float x,
                            engine::Color fill) {
    return popup_button(p, name, text, {x, kH - 84, (kW - 60) / 2, 64}, fill, 26);
}

float row_height(std::size_t count) {
    return std::min(44.f,
                    (kListBottom - kListTop) / static_cast<float>(std::max<std::size_t>(count, 1)));
}
}  // namespace

LevelCompletePopup::LevelCompletePopup(const Global& global)
    : Popup("LevelCompletePopup", {kW, kH}, 11, theme::POPUP),
      LCCCloseButton(make_button(*this, "LCCCloseButton", "Close", 20, theme::go)),
      LCCBackButton(make_button(*this, "LCCBackButton", "Home", kW / 2 + 10, theme::accent)),
      global_(global),
      rows_(add<engine::Node>("Rows")) {
    // Each word is a tap target across its whole row; it only lights up
    // while pressed, the popup draws the text. The rows are made once, for
    // the largest board, since the popup may open from the board's pass.
    engine::ButtonLook look = theme::BUTTON;
    look.fill = engine::Color{0, 0, 0, 0};
    look.fill_down = engine::Color{59, 111, 182, 60};
    look.radius = 6;
    for (std::size_t i = 0; i < kMaxWords; ++i) {
        auto& b = rows_.add<engine::Button>("", engine::Vec2{kW - 32, 0}, "", look);
        b.hide();
        b.on_pressed.connect([this, i] { say(i); });
    }
    centre();
}

void LevelCompletePopup::open_review(std::string title, const std::string& theme,
                                     std::vector<LearnerWord> words,
                                     std::vector<std::string> verdicts) {
    open_popup(theme, std::move(words));
    title_ = std::move(title);
    verdicts_ = std::move(verdicts);
    verdicts_.resize(words_.size());
}

void LevelCompletePopup::open_popup(const std::string& theme, std::vector<LearnerWord> words,
                                    bool saved) {
    title_ = "Puzzle solved!";
    verdicts_.clear();
    theme_ = theme;
    saved_ = saved;
    words_ = std::move(words);
    note_.clear();
    float row = row_height(words_.size());
    for (std::size_t i = 0; i < rows_.child_count(); ++i) {
        auto& b = static_cast<engine::Button&>(rows_.child(i));
        b.set_visible(i < words_.size());
        b.set_size({kW - 32, row});
        b.set_position({16, kListTop + row * static_cast<float>(i)});
    }
    Popup::open_popup();
}

void LevelCompletePopup::say(std::size_t i) {
    if (i >= words_.size() || !app()) return;
    note_ = spoken_note(say_word(*app(), global_, words_[i].form));
}

std::optional<engine::Vec2> LevelCompletePopup::word_centre(std::size_t i) const {
    if (!is_visible_in_tree() || i >= words_.size() || i >= rows_.child_count())
        return std::nullopt;
    return static_cast<const engine::Control&>(rows_.child(i)).screen_rect().centre();
}

std::string LevelCompletePopup::spoken_text() const {
    std::string out = title_ + " ";
    out += theme_.empty() ? "Your words" : "Your words: " + theme_;
    out += saved_ ? ". Tap a word to hear it." : std::string(". ") + UNSAVED_FINISH_LINE;
    for (const LearnerWord& w : words_) {
        out += ' ' + w.form + ", " + w.gloss;
        if (!w.note.empty()) out += " (" + w.note + ")";
        out += '.';
    }
    if (!note_.empty()) out += ' ' + note_;
    return out;
}

void LevelCompletePopup::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    engine::Rect r = t.map(local_rect());
    draw_popup_title(canvas, t, r, title_, theme::success_ink, 38);
    // Everything below in the popup's own units, so that it shrinks whole.
    const float W = kW;
    engine::TextStyle sub;
    sub.size = 22;
    sub.color = t.paint(theme::ink_soft);
    draw_local_text(canvas, t, theme_.empty() ? "Your words" : "Your words: " + theme_,
                    {20, 68, W - 40, 30}, sub);
    sub.size = 17;
    if (saved_) {
        draw_local_text(canvas, t, "Tap a word to hear it", {20, 96, W - 40, 24}, sub);
    } else {
        engine::TextStyle w = sub;
        w.bold = true;
        w.color = t.paint(theme::warning_ink);
        w.min_size = 11;
        draw_local_text(canvas, t, UNSAVED_FINISH_LINE, {20, 96, W - 40, 24}, w);
    }
    if (!note_.empty()) {
        engine::TextStyle n = sub;
        n.color = t.paint(theme::warning_ink);
        draw_local_text(canvas, t, note_, {20, kListBottom + 8, W - 40, 32}, n);
    }
    if (words_.empty()) return;
    // Every word on one line: its form, its gloss, and the grammar note small
    // at the end; lines shrink to fit them all.
    float row = row_height(words_.size());
    float size = std::min(24.f, row * 0.66f);
    engine::TextStyle form;
    form.size = size;
    form.bold = true;
    form.h = engine::HAlign::Left;
    form.color = t.paint(theme::ink);
    form.min_size = 9;
    engine::TextStyle gloss = form;
    gloss.bold = false;
    gloss.wrap = true;  // a long gloss shrinks rather than run out of its row
    gloss.color = t.paint(theme::ink_soft);
    engine::TextStyle note = gloss;
    note.size = std::min(16.f, size * 0.75f);
    note.min_size = 8;
    note.h = engine::HAlign::Right;
    note.color = t.paint(theme::accent);
    const float gloss_x = 26 + kFormW + 4;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const LearnerWord& w = words_[i];
        float y = kListTop + row * static_cast<float>(i);
        if (i % 2 == 0)
            canvas.fill_rect(t.map(engine::Rect{16, y, W - 32, row}), t.paint(theme::list_row));
        draw_local_text(canvas, t, w.form, {26, y, kFormW, row}, form);
        float gloss_w = W - 22 - gloss_x - (w.note.empty() ? 0 : kNoteW + 6);
        draw_local_text(canvas, t, verdicts_.empty() ? w.gloss : verdicts_[i],
                        {gloss_x, y, gloss_w, row}, gloss);
        if (!w.note.empty())
            draw_local_text(canvas, t, w.note, {W - 22 - kNoteW, y, kNoteW, row}, note);
    }
}

}  // namespace game
