/*
 * Lays out, draws and hit-tests a scrolling column of headings and words. show() takes the rows
 * and words, and lay_out() turns their heights into running offsets in tops_, which drawing,
 * tapping and the position queries share. Those offsets are in content space: subtracting the
 * scroll gives a place in the view, and adding it to a point in the view leads back to a row.
 * Opening a word changes a row's height, so the offsets are worked out again. Taps leave as
 * signals carrying the word's index.
 */
#include "game/words/word_list.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kSideMargin = 14;
}  // namespace

WordList::WordList(std::string name, engine::Vec2 size) : DragScroll(std::move(name), size) {}

void WordList::show(const std::vector<WordBookRow>& rows, const std::vector<LearnerWord>& words) {
    // Only the addresses are kept, so both vectors must outlive their use here, and a change to
    // either needs a new show().
    rows_ = &rows;
    words_ = &words;
    // The open index belongs to the former list and must go before lay_out(), which reads it for
    // the row heights.
    open_.reset();
    lay_out();
    stop();
    set_scroll(0);
}

float WordList::row_h(std::size_t row) const {
    const WordBookRow& r = (*rows_)[row];
    if (r.heading) return HEADING_H;
    return open_ && r.word == *open_ ? WORD_H + EXAMPLE_H : WORD_H;
}

// With a heading and two closed words the tops are 8, 60 and 134, and the last entry is 208 + 24 =
// 232, the content's height. That extra entry is there even with no rows, so the searches can step
// back from end().
void WordList::lay_out() {
    tops_.clear();
    row_of_word_.assign(words_->size(), 0);
    float y = 8;
    for (std::size_t i = 0; i < rows_->size(); ++i) {
        tops_.push_back(y);
        const WordBookRow& r = (*rows_)[i];
        // A heading's word field is 0, so without the test it would overwrite the row of word 0.
        if (!r.heading && r.word < row_of_word_.size()) row_of_word_[r.word] = i;
        y += row_h(i);
    }
    tops_.push_back(y + 24);
}

void WordList::set_open(std::optional<std::size_t> word) {
    // An index past the list, or a call before show(), closes whatever is open.
    if (!rows_ || (word && *word >= words_->size())) word.reset();
    if (word == open_) return;
    open_ = word;
    // Rows after the opened word move down by 104; if the word closed by this lay above them, they
    // move back up by as much.
    lay_out();
    set_scroll(scroll());
}

std::optional<engine::Vec2> WordList::example_centre(std::size_t word) const {
    if (!rows_ || !open_ || *open_ != word || !is_visible_in_tree()) return std::nullopt;
    // The sentence starts one word height below the top of its row. The index is in range because
    // set_open() admits no other.
    float top = tops_[row_of_word_[word]] - scroll() + WORD_H;
    if (top < 0 || top + EXAMPLE_H > size().y) return std::nullopt;
    engine::Rect r = screen_rect();
    return engine::Vec2{r.x + r.w / 2, r.y + top + EXAMPLE_H / 2};
}

// The centre is that of the word's own part, so it stays on the word, not the sentence, when the
// row is open.
std::optional<engine::Vec2> WordList::word_centre(std::size_t word) const {
    if (!rows_ || word >= row_of_word_.size() || !is_visible_in_tree()) return std::nullopt;
    std::size_t row = row_of_word_[word];
    float top = tops_[row] - scroll();
    if (top < 0 || top + WORD_H > size().y) return std::nullopt;
    engine::Rect r = screen_rect();
    return engine::Vec2{r.x + r.w / 2, r.y + top + WORD_H / 2};
}

// These are content offsets, untouched by scrolling, and leave out an open sentence.
std::optional<std::pair<float, float>> WordList::word_span(std::size_t word) const {
    if (!rows_ || word >= row_of_word_.size()) return std::nullopt;
    float top = tops_[row_of_word_[word]];
    return std::pair{top, top + WORD_H};
}

std::optional<WordList::Hit> WordList::hit_at(engine::Vec2 p) const {
    if (!rows_ || !screen_rect().contains(p)) return std::nullopt;
    float y = p.y - screen_rect().y + scroll();
    // Finds the first row starting below y and steps back one: with tops 8, 60 and 134, y = 100
    // finds 134 and so row 1. The closing height is left out of the search, and a point above the
    // first row finds nothing.
    auto it = std::upper_bound(tops_.begin(), tops_.end() - 1, y);
    if (it == tops_.begin()) return std::nullopt;
    auto row = static_cast<std::size_t>(it - tops_.begin()) - 1;
    if (row >= rows_->size() || (*rows_)[row].heading) return std::nullopt;
    // Only the last row can fail this, since the others end where the next begins; it keeps the
    // bottom margin from counting as a word.
    if (y >= tops_[row] + row_h(row)) return std::nullopt;
    // Past the word height within the row means the sentence, which only an open row is tall
    // enough to have.
    return Hit{(*rows_)[row].word, y >= tops_[row] + WORD_H};
}

void WordList::tapped(engine::Vec2 p) {
    if (auto hit = hit_at(p)) {
        if (hit->example) {
            on_example_tapped.emit(hit->word);
        } else {
            on_word_tapped.emit(hit->word);
        }
    }
}

void WordList::draw_word(engine::Canvas& canvas, const engine::Transform& t, const LearnerWord& w,
                         engine::Rect r) const {
    // Three units off the top and bottom leave a gap of six between neighbouring cards.
    canvas.fill_rounded_rect({r.x, r.y + 3, r.w, r.h - 6}, 14, t.paint(engine::rgb(0xffffff)));
    engine::TextStyle form;
    form.size = 27;
    form.min_size = 14;
    form.bold = true;
    form.h = engine::HAlign::Left;
    form.color = t.paint(theme::ink);
    // The form takes at most two fifths of a narrow row, the gloss the rest.
    const float left_w = std::min(206.f, std::floor(r.w * 0.42f));
    float form_h = w.note.empty() ? r.h : 40;
    canvas.draw_text(w.form, {r.x + 16, r.y + (w.note.empty() ? 0 : 8), left_w, form_h}, form);
    if (!w.note.empty()) {
        engine::TextStyle note;
        note.size = 16;
        note.min_size = 10;
        note.h = engine::HAlign::Left;
        note.color = t.paint(theme::accent);
        canvas.draw_text(w.note, {r.x + 16, r.y + 44, left_w, 22}, note);
    }
    engine::TextStyle gloss;
    gloss.size = 21;
    gloss.min_size = 12;
    gloss.wrap = true;
    gloss.h = engine::HAlign::Left;
    gloss.color = t.paint(theme::ink_soft);
    const WordStrength* strength = strengths_ ? strengths_->strength(w.word) : nullptr;
    const float right_x = r.x + 16 + left_w + 12;
    // The 44 is the left margin of 16, the gap of 12 and a right margin of 16.
    const float right_w = r.w - left_w - 44;
    if (!strength) {
        canvas.draw_text(w.gloss, {right_x, r.y + 6, right_w, r.h - 12}, gloss);
        return;
    }
    // In a row of 74 the gloss ends at 46, just where the strength line starts.
    canvas.draw_text(w.gloss, {right_x, r.y + 6, right_w, r.h - 34}, gloss);
    engine::TextStyle when;
    when.size = 15;
    when.min_size = 10;
    when.h = engine::HAlign::Left;
    when.color = t.paint(strength->due_in <= 0 ? theme::warning_ink : theme::success_ink);
    canvas.draw_text(strength_text(*strength), {right_x, r.y + r.h - 28, right_w, 20}, when);
}

void WordList::draw_example(engine::Canvas& canvas, const engine::Transform& t,
                            const LearnerWord& w, engine::Rect r) const {
    // Starting 6 higher covers the gap under the word's card and its lower rounded corners, so the
    // two read as one card. It has to be drawn after the word for that.
    canvas.fill_rounded_rect({r.x, r.y - 6, r.w, r.h + 3}, 14, t.paint(engine::rgb(0xffffff)));
    canvas.fill_rect({r.x + 16, r.y - 2, r.w - 32, 1}, t.paint(theme::square_edge));
    const float hear_w = 78;
    engine::TextStyle sentence;
    sentence.size = 21;
    sentence.min_size = 12;
    sentence.wrap = true;
    sentence.h = engine::HAlign::Left;
    sentence.color = t.paint(theme::ink);
    // Leaves room for both margins, the pill and a gap of 10 before it.
    const float text_w = r.w - 32 - hear_w - 10;
    canvas.draw_text(w.example, {r.x + 16, r.y + 4, text_w, 52}, sentence);
    engine::TextStyle english = sentence;
    english.size = 17;
    english.color = t.paint(theme::ink_soft);
    canvas.draw_text(w.example_en, {r.x + 16, r.y + 58, text_w, 40}, english);
    // The whole sentence area is the button; the pill says so.
    engine::Rect pill{r.x + r.w - 16 - hear_w, r.y + (r.h - 40) / 2 - 3, hear_w, 40};
    canvas.fill_rounded_rect(pill, 20, t.paint(theme::accent));
    engine::TextStyle hear;
    hear.size = 18;
    hear.bold = true;
    hear.color = t.paint(engine::rgb(0xffffff));
    canvas.draw_text("Hear", pill, hear);
}

void WordList::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    engine::Rect view = t.map(local_rect());
    if (!rows_ || rows_->empty()) {
        engine::TextStyle s;
        s.size = 24;
        s.wrap = true;
        s.color = t.paint(theme::ink_soft);
        canvas.draw_text("Solve a puzzle and its words gather here, ready to hear again.",
                         {view.x + 40, view.y + 40, view.w - 80, 120}, s);
        return;
    }
    canvas.push_clip(view);
    // Only the rows that meet the view are drawn.
    const float scroll = this->scroll();
    // The same search as for a tap finds the row under the view's top edge; at a scroll below 8
    // there is none, and drawing starts at row 0.
    auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, scroll);
    std::size_t i =
        first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin()) - 1;
    engine::TextStyle heading;
    heading.size = 22;
    heading.bold = true;
    heading.h = engine::HAlign::Left;
    heading.v = engine::VAlign::Bottom;
    heading.color = t.paint(theme::bar);
    heading.wrap = true;
    heading.min_size = 13;
    for (; i < rows_->size(); ++i) {
        float top = tops_[i] - scroll;
        // Tops only grow, so no later row can be in view. Leaving by break still reaches the
        // pop_clip() that matches the push.
        if (top >= view.h) break;
        const WordBookRow& row = (*rows_)[i];
        if (row.heading) {
            canvas.draw_text(row.title,
                             {view.x + kSideMargin + 6, view.y + top, view.w - 2 * kSideMargin - 12,
                              HEADING_H - 10},
                             heading);
        } else if (row.word < words_->size()) {
            const float left = view.x + kSideMargin;
            const float width = view.w - 2 * kSideMargin;
            const LearnerWord& w = (*words_)[row.word];
            draw_word(canvas, t, w, {left, view.y + top, width, WORD_H});
            if (open_ && *open_ == row.word) {
                draw_example(canvas, t, w, {left, view.y + top + WORD_H, width, EXAMPLE_H});
            }
        }
    }
    canvas.pop_clip();
}

}  // namespace game
