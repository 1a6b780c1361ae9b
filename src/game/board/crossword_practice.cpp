// The practice crossword: the same board, keyboard, clue bar, zoom and touch,
// with its own rules. Its words come from the memory of words; it writes none
// of the six files, shows no ads and pays no coins; what it keeps is each
// word's grade, written as the word locks.
#include "game/board/crossword.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/puzzle_base.h"
#include "game/global.h"
#include "game/memory/day_number.h"
#include "game/settings.h"
#include "game/words/lexicon.h"

namespace game {

void Crossword::ready_practice() {
    show_start_controls();
    // The coins button asks for a hint, which costs nothing here.
    CoinsButton->set_text("Hint");
    HowToPopup_->tell_free_hints();
    RevealPopupg_->RevealLetterButton.set_text("Reveal letter  ·  free");
    RevealPopupg_->RevealWordButton.set_text("Reveal word  ·  free");
    PausePopup_->PCPuzzleNumber.set_text("Practice");
    log_.emplace(*app());
    show_streak();
    if (!_load_practice()) {
        app()->print("no practice crossword could be made");
        wait(0.01, [this] { app()->change_screen(screen_key(ScreenId::Home)); });
        return;
    }
    _select_first_word();
    learning_.emplace(*log_, board_);
    open_how_to_if_due();
}

bool Crossword::_load_practice() {
    const int today = log_->today();
    // A word the lists lack (from a prebuilt puzzle) is looked up in the
    // catalogue's puzzles.
    auto from_catalogue = [this](const std::string& word) -> std::optional<LearnerWord> {
        for (int n : ctx_.catalogue.puzzle_numbers()) {
            auto def = ctx_.catalogue.get_puzzle_definition(n);
            if (!def) continue;
            for (const LearnerWord& w : puzzle_words(*def)) {
                if (w.word == word) return w;
            }
        }
        return std::nullopt;
    };
    // The same words and grid all day, for the same memory.
    practice_ = compose_practice_session(log_->memory(), ctx_.lexicon.get(), today,
                                         static_cast<std::uint64_t>(today), from_catalogue,
                                         ctx_.settings.practice_budget);
    if (!practice_) return false;
    PuzzleDefinition& def = practice_->definition;
    def.grid = board_grid(def);
    def.blanks_first = true;
    def.blanks_option = true;
    _generate_puzzle_2(def);
    theme_ = def.theme;
    for (int i = 0; i < def.zoom_steps; ++i)
        _on_ZoomInButton_pressed();
    for (int i = 0; i < -def.zoom_steps; ++i)
        _on_ZoomOutButton_pressed();
    Puzzle_.set_position(
        {static_cast<float>(def.grid_position.x), static_cast<float>(def.grid_position.y)});
    fit_holder_area(def);
    return true;
}

void Crossword::show_streak() {
    // The days in a row with a practice or a solved puzzle, in the title.
    const int streak = log_->memory().streak(log_->today());
    std::string title = "Practice";
    if (streak > 0) title += " · streak " + std::to_string(streak);
    if (auto* label = find_as<engine::Label>("TitleLabel")) label->set_text(title);
}

void Crossword::end_practice() {
    Sounds_.get(SoundId::PuzzleComplete).play();
    learning_->grade_rest();
    log_->mark_active();
    show_streak();
    // Each word as the learner reads it, with its grade and when it comes back.
    std::vector<LearnerWord> review;
    std::vector<std::string> verdicts;
    const int today = log_->today();
    for (std::size_t i = 0; i < learning_->word_count(); ++i) {
        const BoardWord& w = learning_->word(i);
        review.push_back(learner_word(w.answer, w.clue.value_or(""), w.form, w.note, 0));
        std::string verdict;
        for (const GivenGrade& g : learning_->given()) {
            if (g.word != i) continue;
            verdict =
                std::string(grade_name(g.grade)) + " · " + again_text(g.state.card.due - today);
        }
        verdicts.push_back(std::move(verdict));
    }
    LevelCompletePopup_->open_review("Practice done!", theme_, std::move(review),
                                     std::move(verdicts));
}

}  // namespace game
