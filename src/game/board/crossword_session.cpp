// The screen's life around the board: the pause popup, Reset, leaving, the
// system back request, the saved progress and the completion record.
#include <unordered_set>

#include "ads/ad_service.h"
#include "game/board/crossword.h"
#include "game/global.h"
#include "game/screen_id.h"

namespace game {

bool Crossword::any_popup_open() const {
    return PausePopup_->visible() || LevelCompletePopup_->visible() || RevealPopupg_->visible() ||
           HowToPopup_->visible() || ads().showing();
}

void Crossword::open_how_to_if_due() {
    // After whatever else opened first; Skip, Got it or back closes it, and
    // the run does not offer it again.
    if (!ctx_.global.get_how_to_due() || any_popup_open()) return;
    ctx_.global.set_how_to_due(false);
    HowToPopup_->open_popup();
}

void Crossword::connect_controls() {
    for (engine::Button* k : keys_) {
        k->on_pressed.connect([this, k] { _key_press(k->text()); });
    }
    Backspace->on_pressed.connect([this] { _on_Backspace_pressed(); });
    MenuKey->on_pressed.connect([this] { _on_MenuKey_pressed(); });
    NextClueButton->on_pressed.connect([this] { _on_NextClueButton_pressed(); });
    PrevClueButton->on_pressed.connect([this] { _on_PrevClueButton_pressed(); });
    ZoomInButton->on_pressed.connect([this] { _on_ZoomInButton_pressed(); });
    ZoomOutButton->on_pressed.connect([this] { _on_ZoomOutButton_pressed(); });
    PausePopup& p = *PausePopup_;
    p.SoundsCheckButton.on_pressed.connect([this] { _on_SoundsCheckButton_pressed(); });
    p.ZoomCheckButton.on_toggled.connect([this](bool b) { _on_ZoomCheckButton_toggled(b); });
    p.BlanksCheckButton.on_toggled.connect([this](bool b) { _on_BlanksCheckButton_toggled(b); });
    p.WordCardsCheckButton.on_toggled.connect([this](bool on) {
        ctx_.global.set_word_cards(on);
        if (!on) WordCard_->dismiss();
    });
    p.HowToButton.on_pressed.connect([this] {
        Sounds_.get(SoundId::ButtonClick).play();
        PausePopup_->hide();
        HowToPopup_->open_popup();
    });
    p.SayWordsCheckButton.on_toggled.connect([this](bool on) { ctx_.global.set_say_words(on); });
    p.ResetButton.on_pressed.connect([this] { _on_ResetButton_pressed(); });
    p.PCBackButton.on_pressed.connect([this] { _on_PCBackButton_pressed(); });
    LevelCompletePopup& l = *LevelCompletePopup_;
    l.LCCCloseButton.on_pressed.connect([this] {
        Sounds_.get(SoundId::ButtonClick).play();
        LevelCompletePopup_->hide();
    });
    l.LCCBackButton.on_pressed.connect([this] { _on_LCCBackButton_pressed(); });
    connect_hints();
}

// ---- Pause popup -----------------------------------------------------------------

void Crossword::_on_MenuKey_pressed() {
    Sounds_.get(SoundId::KeyPress).play();
    PausePopup_->_complete_check(board_.completed());
    PausePopup_->open_popup();
}

void Crossword::_on_SoundsCheckButton_pressed() {
    if (ctx_.global.get_sound()) {
        ctx_.global.set_sound(false);
        Sounds_.apply(false);
    } else {
        ctx_.global.set_sound(true);
        Sounds_.apply(true);
    }
}

void Crossword::_on_BlanksCheckButton_toggled(bool) {
    // Goes by the holder's flag, not the toggle's, and flips it; the flag is
    // the run state's, so the choice holds for the puzzles after this one.
    const bool hidden = !Puzzle_.get_blanks_state();
    Puzzle_.set_blanks_state(hidden);
    if (blanks_) blanks_->set_visible(!hidden);
}

void Crossword::_on_ResetButton_pressed() {
    Sounds_.get(SoundId::ButtonClick).play();
    _reset_puzzle();  // and the first word selected
    _delete_saved_game();
}

void Crossword::_reset_puzzle() {
    board_.reset();
}

// ---- Leaving -------------------------------------------------------------------------

void Crossword::go_home_after(double seconds) {
    wait(seconds, [this] { app()->change_screen(screen_key(ScreenId::Home)); });
}

void Crossword::_on_PCBackButton_pressed() {
    Sounds_.get(SoundId::ButtonClick).set_volume_db(OFF_DB);
    Sounds_.get(SoundId::Exit).play();
    if (!board_.completed()) {
        // Written before the wait, so it is whole before the screen goes.
        _save_puzzle(_get_completed_squares());
        go_home_after(0.2);
    } else if (board_.end_game()) {
        if (show_interstitial_if_loaded()) return;  // Home follows when it closes
        go_home_after(0.2);
    } else {
        go_home_after(0.2);
    }
}

void Crossword::keep_progress() {
    if (!board_.completed()) _save_puzzle(_get_completed_squares());
}

void Crossword::back_requested() {
    if (HowToPopup_->visible()) {
        HowToPopup_->hide();
    } else if (PausePopup_->visible()) {
        PausePopup_->hide();
    } else if (LevelCompletePopup_->visible()) {
        LevelCompletePopup_->hide();
    } else if (reveal_popup_visible()) {
        hide_reveal_popup();
    } else {
        _on_PCBackButton_pressed();
    }
}

// ---- Saved progress --------------------------------------------------------------------

std::vector<int> Crossword::_get_completed_squares() const {
    std::vector<int> out;
    for (std::size_t i : board_.solved_cells())
        out.push_back(static_cast<int>(i));
    return out;
}

bool Crossword::_save_puzzle(const std::vector<int>& positions) {
    // A practice keeps no progress: leaving it keeps only the grades given.
    if (practicing_) return false;
    const int number = ctx_.global.get_puzzle_number();
    std::vector<std::string> entries{std::to_string(number)};
    for (int p : positions)
        entries.push_back(std::to_string(p));
    // Progress played after a Reset is newer than the finish that waits to
    // remove the slot: the finish leaves it be.
    for (UnrecordedFinish& f : ctx_.global.unrecorded()) {
        if (f.puzzle == number) f.drop_slot = false;
    }
    const bool saved = files_.write_entries(SAVED_PUZZLE_FILE, entries);
    if (saved) settle_unrecorded();
    return saved;
}

void Crossword::_delete_saved_game() {
    if (practicing_) return;
    files_.remove(SAVED_PUZZLE_FILE);
}

bool Crossword::_check_if_saved_puzzle() {
    if (!files_.exists(SAVED_PUZZLE_FILE)) return false;
    auto entries = files_.read_entries(SAVED_PUZZLE_FILE);
    if (!entries) return false;  // there but unreadable: leave it alone
    if (entries->front() == std::to_string(ctx_.global.get_puzzle_number())) return true;
    _delete_saved_game();
    return false;
}

std::vector<std::string> Crossword::_load_saved_puzzle() const {
    auto entries = files_.read_entries(SAVED_PUZZLE_FILE);
    if (!entries || entries->empty()) return {};
    return {entries->begin() + 1, entries->end()};
}

void Crossword::_setup_loaded_squares(const std::vector<std::string>& list) {
    // Entries are compared with each position's decimal text, so "03" or the
    // final empty entry names no square. A set, so that a slot of any size
    // costs one look-up per square.
    const std::unordered_set<std::string> entries(list.begin(), list.end());
    std::vector<std::size_t> solved;
    for (std::size_t i = 0; i < board_.cells().size(); ++i) {
        if (entries.count(std::to_string(i))) solved.push_back(i);
    }
    // The restore also selects the first open word and puts the board in play.
    board_.restore(solved);
}

void Crossword::_saved_game_process() {
    if (!_check_if_saved_puzzle()) return;
    _setup_loaded_squares(_load_saved_puzzle());
}

// ---- The completion record and coins -----------------------------------------------------

bool Crossword::is_puzzle_already_completed() const {
    auto entries = files_.read_entries(SAVEGAME_FILE);
    if (!entries) return false;
    const std::string n = std::to_string(ctx_.global.get_puzzle_number());
    for (const auto& e : *entries) {
        if (e == n) return true;
    }
    return false;
}

void Crossword::_check_complete_puzzle_loaded() {
    if (!files_.exists(SAVEGAME_FILE)) {
        app()->print(" cw - _check_complete_puzzle_loaded() - file not found");
        return;
    }
    if (is_puzzle_already_completed()) _auto_complete_puzzle();
}

void Crossword::_auto_complete_puzzle() {
    board_.show_solved();
}

bool Crossword::_record_completion() {
    return files_.record_completion(ctx_.global.get_puzzle_number());
}

void Crossword::settle_unrecorded() {
    if (ctx_.global.unrecorded().empty()) return;
    if (files_.settle(ctx_.global.unrecorded())) show_coins(_load_coins());
}

void Crossword::_increase_coins(std::int64_t amount) {
    // The record is written as soon as a game ends, so it is asked as it stood
    // when the visit began: until then the puzzle earns its grants all visit.
    if (recorded_at_start_) return;
    _save_coins(add_coins(_load_coins(), amount));
}

}  // namespace game
