#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/words/learner_word.h"

namespace game {

// The card that shows a word just locked: its learner form, its gloss and
// its note, for a moment, above the clue row. It only draws: it takes no
// touch and no key, so play goes on under it. It has a second place, at the
// top of the board's area, for when the word being played lies under the
// first.
class WordCard : public engine::Node {
  public:
    static constexpr double kShown = 2.0;  // seconds on screen, fade included
    static constexpr double kFade = 0.3;   // the fade at the end

    WordCard();

    // Shown from now for kShown seconds; without `fade` it leaves at once at
    // the end (less motion).
    void show_word(LearnerWord word, bool fade);
    void dismiss();
    // The word on the card while it shows.
    const std::optional<LearnerWord>& word() const { return word_; }
    static constexpr float kHeight = 116;  // the tallest: a gloss of two lines and a note

    // Where the card stands as a rule, and where it goes instead, each
    // kHeight tall; a card of fewer lines keeps the usual place's foot and
    // the other's top.
    void set_places(engine::Rect usual, engine::Rect other);
    // Takes the place that covers less of `keep_clear` (the usual one when
    // both cover as much).
    void avoid(const std::vector<engine::Rect>& keep_clear);
    engine::Rect rect() const { return rect_; }

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    bool wants_frames() const override { return word_.has_value(); }

  protected:
    void process(double dt) override;

  private:
    std::optional<LearnerWord> word_;
    double left_ = 0;
    bool fade_ = true;
    float height() const;                          // for the word on the card
    void place();                                  // judges the gloss's lines, and stands the card
    engine::Rect spot(bool other, float h) const;  // the usual place or the other, h tall

    engine::Rect usual_{}, other_{}, rect_{};
    bool in_other_ = false;
    bool two_lines_ = false;  // the gloss's, as place() judged it
};

}  // namespace game
