// Hints for coins, the reward video on the board, and the ads of the screen.
#include <limits>

#include "ads/ad_service.h"
#include "game/board/crossword.h"
#include "game/coins.h"
#include "game/global.h"

namespace game {

void Crossword::connect_hints() {
    CoinsButton->on_pressed.connect([this] { _on_CoinsButton_pressed(); });
    RevealPopupg_->RevealLetterButton.on_pressed.connect(
        [this] { _on_RevealLetterButton_pressed(); });
    RevealPopupg_->RevealWordButton.on_pressed.connect([this] { _on_RevealWordButton_pressed(); });
    RevealPopupg_->CheckWordButton.on_pressed.connect([this] { _on_CheckWordButton_pressed(); });
    RevealPopupg_->RCVideoButton.on_pressed.connect([this] { _on_RCVideoButton_pressed(); });
    RevealPopupg_->RCCancelButton.on_pressed.connect([this] {
        Sounds_.get(SoundId::ButtonClick).play();
        RevealPopupg_->hide();
    });
    VideoLoadTimer->on_timeout.connect([this] { _on_VideoLoadTimer_timeout(); });
    // The event's currency and amount are ignored: a video pays its fixed grant.
    ads_->on_rewarded.connect(
        [this](const std::string&, int) { _increase_coins(coins::REWARD_VIDEO); });
    ads_->on_interstitial_closed.connect([this] { go_home_after(0.2); });
}

void Crossword::_load_adverts() {
    if (practicing_) return;  // a practice shows no ads
    ads_->load_interstitial();
    if (ctx_.global.is_reward_videos_enabled() && !ads_->is_rewarded_video_loaded()) {
        ads_->load_rewarded_video();
    }
}

bool Crossword::show_interstitial_if_loaded() {
    if (practicing_) return false;
    if (!ads_->is_interstitial_loaded()) return false;
    ads_->show_interstitial();
    return true;
}

bool Crossword::reveal_popup_visible() const {
    return RevealPopupg_->visible();
}
void Crossword::hide_reveal_popup() {
    RevealPopupg_->hide();
}

void Crossword::_on_CoinsButton_pressed() {
    Sounds_.get(SoundId::KeyPress).play();
    // A word hint still writing its letters has not taken its coins yet; the
    // popup counts them as gone, so that no hint is offered that the balance
    // would not cover.
    std::int64_t balance = practicing_ ? std::numeric_limits<std::int64_t>::max()
                                       : add_coins(_load_coins(), -owed_coins_);
    if (board_.selected()) {
        RevealPopupg_->open_popup(board_.completed(), balance);
    } else {
        RevealPopupg_->open_popup_no_selection();
    }
}

// The letter key without its sounds.
void Crossword::_virtual_key_press(const std::string& letter) {
    after_letter(board_.type_letter(letter), false);
}

bool Crossword::_save_coins(std::int64_t balance) {
    // The label follows the write: a balance that did not reach the file is
    // not shown.
    if (!files_.write_coins(balance)) return false;
    show_coins(balance);
    return true;
}

void Crossword::show_coins(std::int64_t balance) {
    CoinsButton->set_text(std::to_string(balance));
}

void Crossword::charge_hint(std::int64_t price) {
    if (practicing_) return;  // free: the word's grade pays for it
    const bool kept = board_.completed() || _save_puzzle(_get_completed_squares());
    if (kept) _save_coins(add_coins(_load_coins(), -price));
}

void Crossword::_on_RevealLetterButton_pressed() {
    Sounds_.get(SoundId::UnclockHint).play();
    // The button is enabled only with a selection. The letter goes in as a
    // typed one would, and the square is locked after it.
    if (learning_) learning_->before_letter_hint();
    auto result = board_.reveal_letter();
    if (!result) return;
    after_letter(*result, false);
    charge_hint(coins::LETTER_HINT);
}

void Crossword::_on_CheckWordButton_pressed() {
    // Free, and silent: it reveals nothing, but the word counts as not
    // solved unaided.
    if (board_.check_selected_word() && learning_) learning_->checked_word();
}

void Crossword::_on_RevealWordButton_pressed() {
    Sounds_.get(SoundId::UnclockHint).play();
    if (learning_) learning_->before_word_hint();
    auto reveal = board_.start_word_reveal();
    if (!reveal) return;
    owed_coins_ += coins::WORD_HINT;
    reveal_word_letter(std::move(*reveal), 0);
}

void Crossword::reveal_word_letter(WordReveal reveal, std::size_t i) {
    // A choice of this game: each letter goes into its own square of the word,
    // whatever the player taps while the hint runs. Without a tap this is the
    // square the focus has moved to anyway.
    after_letter(board_.reveal_word_letter(reveal, i), false);
    wait(0.01, [this, reveal = std::move(reveal), i]() mutable {
        if (i + 1 < reveal.cells.size()) {
            reveal_word_letter(std::move(reveal), i + 1);
            return;
        }
        owed_coins_ -= coins::WORD_HINT;
        // The pass since the last letter has locked the word.
        charge_hint(coins::WORD_HINT);
    });
}

void Crossword::_on_RCVideoButton_pressed() {
    if (ads_->is_rewarded_video_loaded()) ads_->show_rewarded_video();
}

void Crossword::_on_VideoLoadTimer_timeout() {
    RevealPopupg_->RCVideoButton.set_visible(ads_->is_rewarded_video_loaded());
}

}  // namespace game
