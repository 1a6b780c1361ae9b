#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/drag_scroll.h"
#include "game/words/learner_word.h"

namespace game {

// The words of a solved puzzle, one row each: the form as it is read and
// stressed, its gloss (or the verdict of its practice grade) beside it, and
// the grammar note and the word's sentence with its English under both. A
// row keeps a finger's height whatever the
// number of words: the list scrolls instead, as the word book's does. A tap
// on a row reports its word.
class ReviewList : public engine::DragScroll {
  public:
    static constexpr float ROW_H = 52;
    // A row with a note grows by a line of it (two, if it wraps).
    static constexpr float NOTE_H = 28;
    // A row with a sentence, as the word book shows it, grows by the
    // sentence and its English, a line each.
    static constexpr float EXAMPLE_H = 46;

    explicit ReviewList(std::string name);

    // The words and, if not empty, a verdict a word shown in place of each
    // gloss; the list keeps both by reference and goes back to its top.
    void show(const std::vector<LearnerWord>& words, const std::vector<std::string>& verdicts);

    // A word's row, top and bottom, in the list's content.
    std::optional<std::pair<float, float>> word_span(std::size_t word) const;
    // Where a word's row lies on the screen, if the whole row is in view.
    std::optional<engine::Rect> word_rect(std::size_t word) const;

    engine::Signal<std::size_t> on_word_tapped;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;

  protected:
    float content_height() const override { return tops_.empty() ? 0 : tops_.back(); }
    void tapped(engine::Vec2 screen_point) override;

  private:
    struct VerdictStyle {
        engine::TextStyle style;
        bool two_lines;
    };
    VerdictStyle verdict_style(engine::Canvas& canvas, const engine::TextStyle& gloss,
                               float width) const;
    void draw_verdict(engine::Canvas& canvas, const std::string& text, engine::Rect box,
                      const VerdictStyle& v) const;

    const std::vector<LearnerWord>* words_ = nullptr;
    const std::vector<std::string>* verdicts_ = nullptr;
    std::vector<float> tops_;  // one per word, and the content's height last
};

}  // namespace game
