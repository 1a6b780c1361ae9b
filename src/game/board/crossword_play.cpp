// Selection, highlighting, clue navigation, letter entry and the end of the
// game. Every move is decided on the lock state the handler finds: a word that
// a key has just finished stays open until the next per-frame word check.
#include <algorithm>

#include "game/board/crossword.h"
#include "game/global.h"
#include "game/letters.h"

namespace game {

// ---- Per-frame pass ------------------------------------------------------------

void Crossword::process(double) {
    if (!puzzle) return;
    // Reset is offered exactly while the board counts as finished, also when
    // a hint finishes the board with the pause popup open.
    PausePopup_->_complete_check(completed);
    if (!completed) _word_check();
    if (!completed) _highlight_word();
    _change_clue();
    if (completed) _color_locked_squares();
}

void Crossword::_word_check() {
    if (completed) return;
    for (const auto* list : {&accross_words, &down_words}) {
        for (const Word& w : *list) {
            if (!_check_word_complete(w)) continue;
            for (Square* s : w)
                s->square_complete();
        }
    }
}

void Crossword::_color_locked_squares() {
    if (!completed) return;
    for (engine::Node* n : squares()) {
        auto* s = static_cast<Square*>(n);
        if (s->is_locked()) s->set_color(SquareColor::Locked);
    }
}

void Crossword::_highlight_word() {
    Square* s = _get_selected_square();
    if (!s) return;
    const Orientation orientation = s->get_orientation();
    const Word* w = word_of(*s, orientation);
    if (!w) return;
    for (Square* q : *w) {
        q->set_orientation(orientation);
        q->highlight();
    }
}

void Crossword::_change_clue() {
    Square* s = _get_selected_square();
    if (!s) return;
    const Orientation o = s->get_orientation();
    int n = o == Orientation::Accross ? s->accross_word_number
            : o == Orientation::Down  ? s->down_word_number
                                      : 0;
    const auto& clues = clues_named(o);
    if (word_of(*s, o) && n >= 1 && n <= static_cast<int>(clues.size())) {
        ClueLabel->set_text(clues[n - 1]);
    }
}

// ---- Lookups -------------------------------------------------------------------

const std::vector<Word>& Crossword::list_named(Orientation orientation) const {
    return orientation == Orientation::Accross ? accross_words : down_words;
}

const std::vector<std::string>& Crossword::clues_named(Orientation orientation) const {
    return orientation == Orientation::Accross ? accross_clues : down_clues;
}

const Word* Crossword::word_of(const Square& s, Orientation orientation) const {
    // A square's word number is its word's place in the list, so the word
    // through it is found without walking the lists.
    int n = 0;
    const std::vector<Word>* list = nullptr;
    if (orientation == Orientation::Accross) {
        n = s.accross_word_number;
        list = &accross_words;
    } else if (orientation == Orientation::Down) {
        n = s.down_word_number;
        list = &down_words;
    }
    if (!list || n < 1 || n > static_cast<int>(list->size())) return nullptr;
    const Word& w = (*list)[n - 1];
    if (std::find(w.begin(), w.end(), &s) == w.end()) return nullptr;
    return &w;
}

Square* Crossword::_get_selected_square() const {
    for (engine::Node* n : squares()) {
        auto* s = static_cast<Square*>(n);
        if (s->is_selected()) return s;
    }
    return nullptr;
}

const Word* Crossword::_get_selected_word() const {
    if (completed) return nullptr;
    Square* s = _get_selected_square();
    return s ? word_of(*s, s->get_orientation()) : nullptr;
}

std::optional<int> Crossword::_get_selected_word_number() const {
    const Word* w = _get_selected_word();
    if (!w) return std::nullopt;
    const auto& list = list_named(_get_selected_square()->get_orientation());
    return static_cast<int>(w - list.data());
}

Square* Crossword::_get_open_square(const Word& word) {
    for (Square* s : word) {
        if (!s->is_locked()) return s;
    }
    return nullptr;
}

const Word* Crossword::_get_open_word(const std::vector<Word>& list) {
    for (const Word& w : list) {
        if (_get_open_square(w)) return &w;
    }
    return nullptr;
}

const Word* Crossword::_get_reverse_open_word(const std::vector<Word>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (_get_open_square(*it)) return &*it;
    }
    return nullptr;
}

// ---- Selection moves -------------------------------------------------------------

void Crossword::_select_first_word() {
    const Word* w = _get_open_word(accross_words);
    if (!w || w->empty()) return;
    w->front()->select();
}

void Crossword::_focus_next_square() {
    Square* s = _get_selected_square();
    const Word* w = _get_selected_word();
    if (!s || !w) return;
    auto j = std::find(w->begin(), w->end(), s);
    if (j == w->end()) return;
    for (auto k = j + 1; k != w->end(); ++k) {
        if (!(*k)->is_locked()) {
            (*k)->select();
            return;
        }
    }
}

void Crossword::_focus_previous_square() {
    Square* s = _get_selected_square();
    const Word* w = _get_selected_word();
    if (!s || !w || !s->get_text().empty()) return;
    auto j = std::find(w->begin(), w->end(), s);
    if (j == w->end()) return;
    while (j != w->begin()) {
        --j;
        if (!(*j)->is_locked()) {
            (*j)->select();
            return;
        }
    }
}

void Crossword::move_to_word(const Word& w, Orientation orientation, bool show_clue) {
    if (show_clue) {
        const auto& list = list_named(orientation);
        const auto& clues = clues_named(orientation);
        auto i = static_cast<std::size_t>(&w - list.data());
        if (i < clues.size()) ClueLabel->set_text(clues[i]);
    }
    if (Square* open = _get_open_square(w)) open->select();
    for (Square* s : w) {
        s->set_orientation(orientation);
        s->highlight();
    }
}

bool Crossword::_last_word_check() {
    Square* s = _get_selected_square();
    if (!s) return false;
    const Orientation o = s->get_orientation();
    const Word* last = _get_last_open_word(list_named(o));
    const Word* first_other = _get_first_open_word(list_named(other(o)));
    if (!last || !first_other || std::find(last->begin(), last->end(), s) == last->end()) {
        return false;
    }
    _get_open_square(*first_other)->select();
    return true;
}

bool Crossword::_first_word_check() {
    Square* s = _get_selected_square();
    if (!s) return false;
    const Orientation o = s->get_orientation();
    const Word* first = _get_first_open_word(list_named(o));
    const Word* first_other = _get_first_open_word(list_named(other(o)));
    if (!first || !first_other || std::find(first->begin(), first->end(), s) == first->end()) {
        return false;
    }
    _get_open_square(*first_other)->select();
    return true;
}

void Crossword::_on_NextClueButton_pressed() {
    Square* s = _get_selected_square();
    if (!s) return;
    const Orientation o = s->get_orientation();
    const Orientation p = other(o);
    if (_last_word_check()) {
        const Word* w = _get_first_open_word(list_named(p));
        for (Square* q : *w) {
            q->set_orientation(p);
            q->highlight();
        }
        return;
    }
    auto index = _get_selected_word_number();
    if (!index) return;
    const auto& list = list_named(o);
    for (std::size_t i = static_cast<std::size_t>(*index) + 1; i < list.size(); ++i) {
        if (!_check_word_complete(list[i])) {
            move_to_word(list[i], o, true);
            return;
        }
    }
}

void Crossword::_on_PrevClueButton_pressed() {
    _play_keypress_sound();
    Square* s = _get_selected_square();
    if (!s) return;
    const Orientation o = s->get_orientation();
    const Orientation p = other(o);
    if (_first_word_check()) {
        const Word* w = _get_last_open_word(list_named(p));
        move_to_word(*w, p, false);
        return;
    }
    auto index = _get_selected_word_number();
    if (!index) return;
    const auto& list = list_named(o);
    for (int i = *index - 1; i >= 0; --i) {
        if (!_check_word_complete(list[static_cast<std::size_t>(i)])) {
            move_to_word(list[static_cast<std::size_t>(i)], o, true);
            return;
        }
    }
}

void Crossword::_play_keypress_sound() {
    Sounds_.get(SoundId::KeyPress).play();
}

// ---- Letter entry ------------------------------------------------------------------

bool Crossword::_check_word_complete(const Word& word) {
    return std::all_of(word.begin(), word.end(),
                       [](const Square* s) { return s->get_text() == s->get_letter(); });
}

bool Crossword::_check_current_word_complete(const Square& square) const {
    const Word* w = word_of(square, square.get_orientation());
    return w && _check_word_complete(*w);
}

bool Crossword::_end_game_check() const {
    for (const auto* list : {&accross_words, &down_words}) {
        for (const Word& w : *list) {
            if (!_check_word_complete(w)) return false;
        }
    }
    return true;
}

void Crossword::_key_press(const std::string& letter) {
    Sounds_.get(SoundId::KeyPress).play();
    write_letter(letter, true);
}

void Crossword::write_letter(const std::string& letter, bool sounds) {
    Square* s = _get_selected_square();
    if (!s) return;
    s->set_text(letter);
    if (_end_game_check()) {
        _end_game();
        return;
    }
    if (_check_current_word_complete(*s)) {
        if (sounds) Sounds_.get(SoundId::WordComplete).play();
        _on_NextClueButton_pressed();
        after_finished_word();
        return;
    }
    _focus_next_square();
}

void Crossword::after_finished_word() {
    // The word is locked only by a later pass; the save waits for it, so that
    // the finished word's squares count as solved.
    wait(0.05, [this] {
        if (!completed) _save_puzzle(_get_completed_squares());
    });
}

void Crossword::_on_Backspace_pressed() {
    Sounds_.get(SoundId::KeyPress).play();
    _focus_previous_square();
    if (Square* s = _get_selected_square()) s->set_text("");
}

void Crossword::_end_game() {
    Sounds_.get(SoundId::PuzzleComplete).play();
    _word_check();
    completed = true;
    end_game = true;
    save_game();
    // The record first: a kill before the grant then costs the grant at
    // worst, where the other order paid twice on the next finish. The saved
    // progress goes only once the finish is recorded; until then it waits in
    // the run state with its grant, for the next save that works.
    const bool recorded = _record_completion();
    if (recorded) {
        _increase_coins();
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
    std::vector<LearnerWord> review;
    for (const auto* list : {&accross_words, &down_words}) {
        const bool across = list == &accross_words;
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string answer;
            for (Square* q : (*list)[i])
                answer += q->get_letter();
            review.push_back(learner_word(std::move(answer), across ? accross_clues : down_clues,
                                          across ? accross_forms : down_forms,
                                          across ? accross_notes : down_notes, i,
                                          ctx_.global.get_puzzle_number()));
        }
    }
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
