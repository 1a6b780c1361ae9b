// The per-frame pass, the selection and clue moves, letter entry and the end
// of the game: the board decides, the screen plays and saves what it reports.

#include <algorithm>
#include <vector>

#include "game/board/clue_place.h"
#include "game/board/crossword.h"
#include "game/catalogue/catalogue.h"
#include "game/coins.h"
#include "game/global.h"
#include "game/letters.h"
#include "game/theme.h"
#include "game/words/learner_word.h"
#include "game/words/say_word.h"

namespace game {

// ---- Per-frame pass ------------------------------------------------------------

void Crossword::process(double) {
    if (!grid_) return;
    // It waits for the popups, not for the board.
    open_how_to_if_due();
    // Everything below follows from the board alone, and does nothing more
    // when run twice on the same board: a frame in which the board did not
    // change has nothing to do here.
    if (passed_revision_ == board_.revision()) return;
    // Reset is offered exactly while the board counts as finished, also when
    // a hint finishes the board with the pause popup open.
    PausePopup_->_complete_check(board_.completed());
    // Board::pass() in its steps: the word check, the highlight, the clue,
    // the finished board's paint, then each cell's own repaint. The squares
    // draw the result in their own update, which follows this one.
    _word_check();
    _highlight_word();
    _change_clue();
    _color_locked_squares();
    board_.repaint_cells();
    if (learning_) learning_->grade_locked();
    show_clue();
    show_word_card();
    passed_revision_ = board_.revision();
}

void Crossword::celebrate(int coins) {
    if (app()->reduced_motion() || squares().empty()) return;
    engine::Rect area{};
    bool first = true;
    for (engine::Node* n : squares()) {
        const engine::Vec2 c = n->screen_transform().origin;
        if (first) area = {c.x, c.y, 0, 0};
        first = false;
        const float x1 = std::max(area.x + area.w, c.x), y1 = std::max(area.y + area.h, c.y);
        area.x = std::min(area.x, c.x);
        area.y = std::min(area.y, c.y);
        area.w = x1 - area.x;
        area.h = y1 - area.y;
    }
    const engine::Vec2 from{area.x + area.w / 2, area.y + area.h / 2};
    const engine::Rect b = CoinsButton->screen_rect();
    Celebration_->start(area, from, {b.x + b.w / 2, b.y + b.h / 2}, coins);
}

void Crossword::show_word_card() {
    const auto locked = locks_.newly_locked(board_);
    // The finished board has its review, which shows every word.
    if (board_.completed()) {
        WordCard_->dismiss();
        return;
    }
    if (!locked.empty() && ctx_.global.get_word_cards()) {
        const BoardWord& w = LockWatch::word(board_, locked.front());
        LearnerWord word = learner_word(w.answer, w.clue.value_or(""), w.form, w.note,
                                        ctx_.global.get_puzzle_number());
        if (ctx_.global.get_say_words()) say_word(*app(), ctx_.global, word.form);
        WordCard_->show_word(std::move(word), !app()->reduced_motion());
    }
    // The card stays clear of the word in play, wherever the selection goes
    // while it shows.
    if (!WordCard_->word()) return;
    std::vector<engine::Rect> in_play;
    if (const BoardWord* sel = board_.selected_word()) {
        const auto& cells = squares();
        for (std::size_t i : sel->cells) {
            const engine::Transform t = cells[i]->screen_place();
            const float half = theme::CELL_DRAWN / 2 * t.scale.y;
            in_play.push_back({t.origin.x - half, t.origin.y - half, 2 * half, 2 * half});
        }
    }
    WordCard_->avoid(in_play);
}

void Crossword::_word_check() {
    board_.lock_complete_words();
}

void Crossword::_highlight_word() {
    if (!board_.completed()) board_.highlight_selected_word();
}

void Crossword::_change_clue() {
    board_.show_selected_clue();
}

void Crossword::_color_locked_squares() {
    board_.paint_locked_cells();
}

void Crossword::show_clue() {
    if (ClueLabel->text() != board_.clue()) ClueLabel->set_text(board_.clue());
    std::string place = clue_place(board_);
    PlaceTag->set_visible(!place.empty());
    if (PlaceLabel->text() != place) PlaceLabel->set_text(std::move(place));
}

// ---- Selection moves -------------------------------------------------------------

Square* Crossword::_get_selected_square() const {
    auto i = board_.selected();
    return i ? static_cast<Square*>(squares().at(*i)) : nullptr;
}

void Crossword::_select_first_word() {
    board_.select_first_word();
}

void Crossword::_on_NextClueButton_pressed() {
    board_.next_clue();
    show_clue();
}

void Crossword::_on_PrevClueButton_pressed() {
    _play_keypress_sound();
    board_.previous_clue();
    show_clue();
}

void Crossword::_play_keypress_sound() {
    Sounds_.get(SoundId::KeyPress).play();
}

// ---- Letter entry ------------------------------------------------------------------

void Crossword::_key_press(const std::string& letter) {
    Sounds_.get(SoundId::KeyPress).play();
    if (learning_) learning_->before_letter(letter);
    after_letter(board_.type_letter(letter), true);
}

void Crossword::after_letter(LetterResult result, bool sounds) {
    switch (result) {
        case LetterResult::BoardFinished:
            _end_game();
            break;
        case LetterResult::WordFinished:
            if (sounds) Sounds_.get(SoundId::WordComplete).play();
            show_clue();
            after_finished_word();
            break;
        case LetterResult::Written:
        case LetterResult::NoSelection:
            break;
    }
}

void Crossword::after_finished_word() {
    // The word is locked only by a later pass; the save waits for it, so that
    // the finished word's squares count as solved.
    wait(0.05, [this] {
        if (!board_.completed()) _save_puzzle(_get_completed_squares());
    });
}

void Crossword::_on_Backspace_pressed() {
    Sounds_.get(SoundId::KeyPress).play();
    board_.backspace();
}

void Crossword::_end_game() {
    if (practicing_) {
        end_practice();
        return;
    }
    // The board has ended the game already (its word check and both flags);
    // what follows is the screen's.
    Sounds_.get(SoundId::PuzzleComplete).play();
    save_game();
    // The record first: a kill before the grant then costs the grant at
    // worst, where the other order paid twice on the next finish. The saved
    // progress goes only once the finish is recorded; until then it waits in
    // the run state with its grant, for the next save that works.
    const bool recorded = _record_completion();
    const std::int64_t balance_before = _load_coins();
    if (recorded) {
        _increase_coins(coins::FIRST_COMPLETION);
        _delete_saved_game();
        settle_unrecorded();
    } else {
        const int number = ctx_.global.get_puzzle_number();
        auto& waiting = ctx_.global.unrecorded();
        auto it = std::find_if(waiting.begin(), waiting.end(),
                               [&](const UnrecordedFinish& f) { return f.puzzle == number; });
        if (it == waiting.end()) it = waiting.insert(waiting.end(), UnrecordedFinish{number});
        if (!recorded_at_start_) ++it->grants_owed;
        it->drop_slot = true;
    }
    if (learning_) {
        learning_->grade_rest();
        log_->mark_active();
    }
    std::vector<LearnerWord> review;
    for (const auto* list : {&board_.across_words(), &board_.down_words()}) {
        for (const BoardWord& w : *list) {
            review.push_back(learner_word(w.answer, w.clue.value_or(""), w.form, w.note,
                                          ctx_.global.get_puzzle_number()));
        }
    }
    // Each word with the sentence that the word book shows for it.
    if (auto def = ctx_.catalogue.get_puzzle_definition(ctx_.global.get_puzzle_number())) {
        const std::vector<LearnerWord> book = puzzle_words(*def);
        for (std::size_t i = 0; i < review.size() && i < book.size(); ++i) {
            if (book[i].word != review[i].word) continue;
            review[i].example = book[i].example;
            review[i].example_en = book[i].example_en;
        }
    }
    // Only coins that reached the balance fly to it.
    celebrate(static_cast<int>(std::clamp<std::int64_t>(_load_coins() - balance_before, 0, 10)));
    LevelCompletePopup_->open_popup(theme_, std::move(review), recorded);
}

void Crossword::save_game() {
    ctx_.global.set_completed_puzzle_number(ctx_.global.get_puzzle_number());
}

// ---- A physical keyboard -------------------------------------------------------------

void Crossword::text_input(const engine::TextEvent& e) {
    // Typed Cyrillic acts as the key of that letter; ё counts as е, and a
    // letter the on-screen keyboard lacks is ignored.
    if (any_popup_open()) return;
    for (const std::string& ch : split_letters(e.utf8)) {
        const std::string l = answer_letter(lowercase_letter(ch));
        for (const auto* k : keys_) {
            if (k->text() == l) {
                _key_press(l);
                break;
            }
        }
    }
}

void Crossword::key_input(const engine::KeyEvent& e) {
    if (any_popup_open()) return;
    if (e.key == engine::Key::Backspace) _on_Backspace_pressed();
    if (e.key == engine::Key::Enter) _on_NextClueButton_pressed();
}

}  // namespace game
