#include "game/board/review_list.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/theme.h"

namespace game {

namespace {
constexpr float kPad = 12;
// No text of a row is drawn smaller than this, in points.
constexpr float kMinText = 12;
// A verdict is "grade · again in N days"; on two lines it breaks after this.
constexpr std::string_view kVerdictBreak = " · ";

std::pair<std::string_view, std::string_view> verdict_lines(std::string_view v) {
    const std::size_t at = v.find(kVerdictBreak);
    if (at == std::string_view::npos) return {v, {}};
    const std::size_t cut = at + kVerdictBreak.size();
    return {v.substr(0, cut - 1), v.substr(cut)};
}
}  // namespace

// Every verdict of the list at one size and on as many lines, so that the
// rows read alike: one line, shrunk as far as the widest needs, or when that
// would take it under the smallest text, the grade and its next day on a
// line each.
ReviewList::VerdictStyle ReviewList::verdict_style(engine::Canvas& canvas,
                                                   const engine::TextStyle& gloss,
                                                   float width) const {
    VerdictStyle out{gloss, false};
    out.style.wrap = false;
    if (!verdicts_ || verdicts_->empty() || width <= 0) return out;
    float one = 0, two = 0;
    for (const std::string& v : *verdicts_) {
        one = std::max(one, canvas.measure_text(v, gloss.size, gloss.bold).x);
        auto [grade, next] = verdict_lines(v);
        two = std::max({two, canvas.measure_text(grade, gloss.size, gloss.bold).x,
                        canvas.measure_text(next, gloss.size, gloss.bold).x});
    }
    auto fitted = [&](float widest) {
        return widest <= width ? gloss.size : std::floor(gloss.size * width / widest);
    };
    out.style.size = fitted(one);
    if (out.style.size < kMinText) {
        out.two_lines = true;
        out.style.size = std::max(kMinText, fitted(two));
    }
    out.style.min_size = std::min(out.style.size, kMinText);
    return out;
}

void ReviewList::draw_verdict(engine::Canvas& canvas, const std::string& text, engine::Rect box,
                              const VerdictStyle& v) const {
    if (!v.two_lines) {
        canvas.draw_text(text, box, v.style);
        return;
    }
    auto [grade, next] = verdict_lines(text);
    const float half = box.h / 2;
    canvas.draw_text(grade, {box.x, box.y, box.w, half}, v.style);
    canvas.draw_text(next, {box.x, box.y + half, box.w, half}, v.style);
}

ReviewList::ReviewList(std::string name) : DragScroll(std::move(name), {}) {}

void ReviewList::show(const std::vector<LearnerWord>& words,
                      const std::vector<std::string>& verdicts) {
    words_ = &words;
    verdicts_ = &verdicts;
    tops_.clear();
    float y = 0;
    for (const LearnerWord& w : words) {
        tops_.push_back(y);
        y += ROW_H + (w.note.empty() ? 0 : NOTE_H) + (w.example.empty() ? 0 : EXAMPLE_H);
    }
    tops_.push_back(y);
    stop();
    set_scroll(0);
}

std::optional<std::pair<float, float>> ReviewList::word_span(std::size_t word) const {
    if (!words_ || word >= words_->size()) return std::nullopt;
    return std::pair{tops_[word], tops_[word + 1]};
}

std::optional<engine::Rect> ReviewList::word_rect(std::size_t word) const {
    auto span = word_span(word);
    if (!span || !is_visible_in_tree() || !shows(span->first, span->second)) return std::nullopt;
    engine::Rect r = screen_rect();
    const float k = screen_transform().scale.y;
    return engine::Rect{r.x, r.y + (span->first - scroll()) * k, r.w,
                        (span->second - span->first) * k};
}

void ReviewList::tapped(engine::Vec2 p) {
    if (!words_ || !screen_rect().contains(p)) return;
    const float k = screen_transform().scale.y;
    const float y = (p.y - screen_rect().y) / k + scroll();
    auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
    if (it == tops_.begin() || it == tops_.end()) return;
    on_word_tapped.emit(static_cast<std::size_t>(it - tops_.begin()) - 1);
}

void ReviewList::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    if (!words_ || words_->empty()) return;
    engine::Rect view = t.map(local_rect());
    const float k = t.scale.y;
    canvas.push_clip(view);
    engine::TextStyle form;
    form.size = 24 * k;
    form.min_size = kMinText;
    form.bold = true;
    form.h = engine::HAlign::Left;
    form.color = t.paint(theme::ink);
    engine::TextStyle gloss;
    gloss.size = 19 * k;
    gloss.min_size = kMinText;
    gloss.wrap = true;  // a long gloss takes a second line, then shrinks
    gloss.h = engine::HAlign::Left;
    gloss.color = t.paint(theme::ink_soft);
    engine::TextStyle note = gloss;
    note.size = 15 * k;
    note.v = engine::VAlign::Top;
    note.color = t.paint(theme::accent);
    // The sentence in the word book's colours, one line each, shrinking
    // rather than running out of the row.
    engine::TextStyle sentence = gloss;
    sentence.size = 17 * k;
    sentence.color = t.paint(theme::ink);
    engine::TextStyle english = gloss;
    english.size = 15 * k;
    // The form takes at most two fifths of a narrow row, the gloss the rest.
    const float inner = view.w - 2 * kPad * k;
    const float form_w = std::min(200 * k, std::floor(inner * 0.42f));
    const float gloss_x = view.x + kPad * k + form_w + 10 * k;
    const float gloss_w = view.x + view.w - kPad * k - gloss_x;
    const VerdictStyle verdict = verdict_style(canvas, gloss, gloss_w);
    const float scroll = this->scroll();
    auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, scroll);
    std::size_t i =
        first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin()) - 1;
    for (; i < words_->size(); ++i) {
        const float top = view.y + (tops_[i] - scroll) * k;
        if (top >= view.y + view.h) break;
        const float h = (tops_[i + 1] - tops_[i]) * k;
        const LearnerWord& w = (*words_)[i];
        if (i % 2 == 0) canvas.fill_rect({view.x, top, view.w, h}, t.paint(theme::list_row));
        // A row without a note centres its line; with one, the line sits
        // on top and the note, across the whole row, under it.
        const float line_h = (w.note.empty() ? ROW_H : ROW_H - 4) * k;
        canvas.draw_text(w.form, {view.x + kPad * k, top, form_w, line_h}, form);
        const engine::Rect box{gloss_x, top + 4 * k, gloss_w, line_h - 8 * k};
        if (i < verdicts_->size())
            draw_verdict(canvas, (*verdicts_)[i], box, verdict);
        else
            canvas.draw_text(w.gloss, box, gloss);
        if (!w.note.empty()) {
            canvas.draw_text(
                w.note, {view.x + kPad * k, top + line_h - 4 * k, inner, NOTE_H * k + 2 * k}, note);
        }
        if (!w.example.empty()) {
            const float y = top + h - (EXAMPLE_H + 4) * k;
            canvas.draw_text(w.example, {view.x + kPad * k, y, inner, 24 * k}, sentence);
            canvas.draw_text(w.example_en, {view.x + kPad * k, y + 22 * k, inner, 22 * k}, english);
        }
    }
    canvas.pop_clip();
}

}  // namespace game
