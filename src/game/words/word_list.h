#pragma once

#include <optional>
#include <vector>

#include "engine/drag_scroll.h"
#include "game/words/word_book.h"

namespace game {

// The word book's scrolling list. It draws only the rows in view, so a
// thousand words cost no more per frame than a dozen. A finger drags it (and
// flicks it on); a tap that did not move reports the word under it.
class WordList : public engine::DragScroll {
  public:
    static constexpr float HEADING_H = 52;
    static constexpr float WORD_H = 74;
    // The open word's row grows by this to show its sentence.
    static constexpr float EXAMPLE_H = 104;

    WordList(std::string name, engine::Vec2 size);

    // The rows to show and the words they point into; the list keeps both
    // by reference, and goes back to its top.
    void show(const std::vector<WordBookRow>& rows, const std::vector<LearnerWord>& words);

    // Where each word's strength today comes from; none shows without it.
    void set_strengths(const WordBook* book) { strengths_ = book; }

    // Where a word's row lies on the screen, if the whole row is in view.
    std::optional<engine::Vec2> word_centre(std::size_t word) const;
    // A word's row, top and bottom, in the list's content (none for a word
    // not listed).
    std::optional<std::pair<float, float>> word_span(std::size_t word) const;
    // The word whose example sentence shows under it (one at a time, or
    // none); the rows below move down, the view keeps its place.
    void set_open(std::optional<std::size_t> word);
    std::optional<std::size_t> open() const { return open_; }
    // The centre of the open word's sentence, if it is wholly in view.
    std::optional<engine::Vec2> example_centre(std::size_t word) const;

    engine::Signal<std::size_t> on_word_tapped;
    engine::Signal<std::size_t> on_example_tapped;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;

  protected:
    float content_height() const override { return tops_.empty() ? 0 : tops_.back(); }
    void tapped(engine::Vec2 screen_point) override;

  private:
    struct Hit {
        std::size_t word;
        bool example;
    };
    std::optional<Hit> hit_at(engine::Vec2 screen_point) const;
    void lay_out();
    float row_h(std::size_t row) const;
    void draw_word(engine::Canvas& canvas, const engine::Transform& t, const LearnerWord& w,
                   engine::Rect r) const;
    void draw_example(engine::Canvas& canvas, const engine::Transform& t, const LearnerWord& w,
                      engine::Rect r) const;

    const std::vector<WordBookRow>* rows_ = nullptr;
    const std::vector<LearnerWord>* words_ = nullptr;
    const WordBook* strengths_ = nullptr;
    std::vector<float> tops_;  // one per row, and the content's height last
    std::vector<std::size_t> row_of_word_;
    std::optional<std::size_t> open_;
};

}  // namespace game
