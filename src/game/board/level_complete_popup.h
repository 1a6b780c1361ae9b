#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"
#include "game/board/review_list.h"
#include "game/words/learner_word.h"

namespace game {

class Global;

// Shown under the title while a finish could not be written.
extern const char* const UNSAVED_FINISH_LINE;

// Shown when the last letter is in: the puzzle is solved, and the learner
// reviews its words as they are read and stressed, with their glosses, and
// hears each one with a tap. The popup takes the screen's shape rather than
// shrinking: tall on a phone held upright, the words in a scrolling list
// between the titles and the buttons; on a screen wider than tall, the
// titles and the buttons on the left and the list on the right.
class LevelCompletePopup : public engine::Popup {
  public:
    explicit LevelCompletePopup(const Global& global);
    // Shows the popup centred with the puzzle's theme and its words; with
    // `saved` false, it says that the finish is not saved yet.
    void open_popup(const std::string& theme, std::vector<LearnerWord> words, bool saved = true);
    // The same review after a practice: under its own title, each word with
    // the verdict of its grade in place of its gloss ("good · again in 6
    // days"), one verdict a word.
    void open_review(std::string title, const std::string& theme, std::vector<LearnerWord> words,
                     std::vector<std::string> verdicts);
    const std::vector<std::string>& verdicts() const { return verdicts_; }
    bool saved() const { return saved_; }

    engine::Button& LCCCloseButton;
    engine::Button& LCCBackButton;

    const std::vector<LearnerWord>& words() const { return words_; }
    // The scrolling list of the words (`ReviewList`, in the dump's `review`).
    const ReviewList& list() const { return list_; }
    ReviewList& list() { return list_; }
    // Where word i of the review lies on the screen, while its whole row is
    // in view.
    std::optional<engine::Vec2> word_centre(std::size_t i) const;
    // The line shown after a tap that could not be heard, or "".
    const std::string& note() const { return note_; }

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    std::string spoken_text() const override;

  protected:
    void fit(const engine::View& view, engine::Vec2 room) override;

  private:
    void say(std::size_t i);
    // The column of titles and lines: the whole width, or the left side.
    float text_w() const;

    const Global& global_;
    ReviewList& list_;
    std::string theme_;
    std::vector<LearnerWord> words_;
    std::vector<std::string> verdicts_;
    std::string title_ = "Puzzle solved!";
    std::string note_;
    bool saved_ = true;
    bool side_by_side_ = false;
};

}  // namespace game
