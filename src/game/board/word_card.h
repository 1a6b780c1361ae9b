#pragma once

#include <optional>

#include "engine/node.h"
#include "game/words/learner_word.h"

namespace game {

// The card that shows a word just locked: its learner form, its gloss and
// its note, for a moment, above the clue row. It only draws: it takes no
// touch and no key, so play goes on under it.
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
    void set_rect(engine::Rect r);
    engine::Rect rect() const { return rect_; }

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    bool wants_frames() const override { return word_.has_value(); }

  protected:
    void process(double dt) override;

  private:
    std::optional<LearnerWord> word_;
    double left_ = 0;
    bool fade_ = true;
    engine::Rect rect_{};
};

}  // namespace game
