// The day's reward at the Home start, and the reward video that the daily
// popup offers once a day.
#include "ads/ad_service.h"
#include "game/coins.h"
#include "game/global.h"
#include "game/home/home.h"

namespace game {

std::string Home::_get_todays_date() const {
    engine::Date d = app()->platform().local_date();
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

bool Home::_played_already(const std::vector<std::string>& entries) const {
    const std::string today = _get_todays_date();
    for (const auto& e : entries) {
        if (e == today) return true;
    }
    return false;
}

bool Home::_save_played_dates(const std::vector<std::string>& entries) {
    return files_.write_entries(PLAYED_DATES_FILE, entries);
}

void Home::_daily_reward_check() {
    // The list is written before the grant and the grant made only once it
    // is: a kill between the two, or a list that cannot be written, then
    // costs a reward, where the other order paid it at every start.
    if (!files_.exists(PLAYED_DATES_FILE)) {
        if (!_save_played_dates({_get_todays_date()})) return;
        // The popup announces only coins that are on file.
        if (_increase_coins(coins::FIRST_DAY)) {
            DailyRewardsPopup_->set_message(
                "Welcome! Here are " + coins::amount_text(coins::FIRST_DAY) + " to start you off.");
            DailyRewardsPopup_->open_popup();
        }
        return;
    }
    auto read = files_.read_entries(PLAYED_DATES_FILE);
    if (!read) {
        // There but unreadable (a folder in its place, say): whether today
        // was rewarded cannot be told, so nothing is granted. It is written
        // anew from today, where it can be.
        _open_saved_puzzle_check();
        _save_played_dates({_get_todays_date()});
        return;
    }
    std::vector<std::string> entries = std::move(*read);
    const bool played = _played_already(entries);
    entries.push_back(_get_todays_date());
    const bool saved = _save_played_dates(entries);
    if (!played && saved && _increase_coins(coins::NEW_DAY)) {
        DailyRewardsPopup_->set_message("Welcome back! " + coins::amount_text(coins::NEW_DAY) +
                                        " for playing today.");
        DailyRewardsPopup_->open_popup();
    } else {
        _open_saved_puzzle_check();
    }
}

bool Home::_increase_coins(std::int64_t amount) {
    std::int64_t balance = add_coins(_load_coins(), amount);
    if (!files_.write_coins(balance)) return false;
    CoinsButton->set_text(std::to_string(balance));
    return true;
}

std::string Home::_load_reward_date() {
    if (!files_.exists(REWARD_DATE_FILE)) {
        _save_reward_date("2020-1-1");
        return "2020-1-1";
    }
    return files_.read_text(REWARD_DATE_FILE).value_or("");
}

bool Home::_save_reward_date(const std::string& date) {
    return files_.write_text(REWARD_DATE_FILE, date);
}

void Home::_on_VideoLoadTimer_timeout() {
    const std::string today = _get_todays_date();
    const std::string reward_date = _load_reward_date();
    DailyRewardsPopup_->DRCVideoButton.set_visible(ads_->is_rewarded_video_loaded() &&
                                                   today != reward_date);
}

void Home::_on_CoinsButton_pressed() {
    click();
    DailyRewardsPopup_->set_message("Watch a video for " + std::to_string(coins::REWARD_VIDEO) +
                                    " more coins: one a day.");
    DailyRewardsPopup_->open_popup();
}

void Home::_on_DRCVideoButton_pressed() {
    if (ads_->is_rewarded_video_loaded()) {
        ads_->show_rewarded_video();
    } else {
        app()->print("video not loaded");
        ConnectionErrorPopup_->open_popup();
    }
}

}  // namespace game
