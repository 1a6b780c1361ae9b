#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/control.h"
#include "game/words/word_book.h"

namespace game {

// The word book's scrolling list. It draws only the rows in view, so a
// thousand words cost no more per frame than a dozen. A finger drags it (and
// flicks it on); a tap that did not move reports the word under it.
class WordList : public engine::Control {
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

    float scroll() const { return scroll_; }
    void set_scroll(float y);
    float max_scroll() const;
    // Where a word's row lies on the screen, if the whole row is in view.
    std::optional<engine::Vec2> word_centre(std::size_t word) const;
    // The word whose example sentence shows under it (one at a time, or
    // none); the rows below move down, the view keeps its place.
    void set_open(std::optional<std::size_t> word);
    std::optional<std::size_t> open() const { return open_; }
    // The centre of the open word's sentence, if it is wholly in view.
    std::optional<engine::Vec2> example_centre(std::size_t word) const;

    engine::Signal<std::size_t> on_word_tapped;
    engine::Signal<std::size_t> on_example_tapped;

    bool gui_input(const engine::PointerEvent& e) override;
    bool holds_pointer() const override { return down_; }
    bool wants_frames() const override { return velocity_ != 0; }
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;

  protected:
    void process(double dt) override;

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
    float scroll_ = 0;
    float velocity_ = 0;  // logical units a second, while flicked
    bool down_ = false;
    bool dragged_ = false;
    engine::Vec2 press_at_;
    float press_scroll_ = 0;
    // The last moves of the finger, for the flick.
    struct Sample {
        std::uint64_t ms;
        float y;
    };
    std::vector<Sample> samples_;
};

}  // namespace game
