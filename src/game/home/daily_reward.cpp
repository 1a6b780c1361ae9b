// The day's reward at the Home start, and the reward video that the daily
// popup offers once a day.
#include "ads/ad_service.h"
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

void Home::_save_played_dates(const std::vector<std::string>& entries) {
    files_.write_entries(PLAYED_DATES_FILE, entries);
}

void Home::_daily_reward_check() {
    if (!files_.exists(PLAYED_DATES_FILE)) {
        _save_played_dates({_get_todays_date()});
        DailyRewardsPopup_->set_message("Welcome! Here are 3 coins to start you off.");
        DailyRewardsPopup_->open_popup();
        _increase_coins(3);
        return;
    }
    std::vector<std::string> entries =
        files_.read_entries(PLAYED_DATES_FILE).value_or(std::vector<std::string>{});
    if (_played_already(entries)) {
        _open_saved_puzzle_check();
    } else {
        DailyRewardsPopup_->set_message("Welcome back! 2 coins for playing today.");
        DailyRewardsPopup_->open_popup();
        _increase_coins(2);
    }
    entries.push_back(_get_todays_date());
    _save_played_dates(entries);
}

void Home::_increase_coins(std::int64_t amount) {
    std::int64_t balance = add_coins(_load_coins(), amount);
    if (files_.write_coins(balance)) CoinsButton->set_text(std::to_string(balance));
}

std::string Home::_load_reward_date() {
    if (!files_.exists(REWARD_DATE_FILE)) {
        _save_reward_date("2020-1-1");
        return "2020-1-1";
    }
    return files_.read_text(REWARD_DATE_FILE).value_or("");
}

void Home::_save_reward_date(const std::string& date) {
    files_.write_text(REWARD_DATE_FILE, date);
}

void Home::_on_VideoLoadTimer_timeout() {
    const std::string today = _get_todays_date();
    const std::string reward_date = _load_reward_date();
    DailyRewardsPopup_->DRCVideoButton.set_visible(ads_->is_rewarded_video_loaded() &&
                                                   today != reward_date);
}

void Home::_on_CoinsButton_pressed() {
    click();
    DailyRewardsPopup_->set_message("Watch a video for 3 more coins: one a day.");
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
