#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/tab_bar.h"
#include "engine/timer.h"
#include "game/collection.h"
#include "game/game_context.h"
#include "game/home/home_popups.h"
#include "game/save_files.h"
#include "game/sounds.h"

namespace ads {
class AdService;
}

namespace game {

class DueBadge;
class PuzzleButton;
class PuzzleListScroll;

// The screen every run starts on and returns to after each puzzle: three
// tabs of puzzle tiles, the coins, the menu, and the day's reward.
class Home : public engine::Screen {
  public:
    explicit Home(GameContext& ctx);

    int selected_tab = 0;

    // Start, tabs and menu.
    void _set_active_tab();
    void _on_PuzzleTabs_tab_changed(int tab);
    void _set_sounds();
    void _create_video_ads_file();
    void _load_video_ad_setting();
    void _create_coins_file();
    void _load_ads();
    void _on_SoundCheckButton_pressed();
    void _on_RCCResetDataButton_pressed();
    void back_requested() override;
    void change_dropped() override;
    void _show_due_words();

    // The completion record and unlocking.
    void load_game();
    void save_game();
    void update_completed_puzzle();
    void refresh_puzzle_statuses();
    void _get_open_puzzle();

    // Saved game.
    void _check_if_saved_puzzle_exists();
    void _open_saved_puzzle_check();

    // Daily reward and reward videos.
    std::string _get_todays_date() const;
    void _daily_reward_check();
    bool _played_already(const std::vector<std::string>& entries) const;
    bool _save_played_dates(const std::vector<std::string>& entries);
    std::int64_t _load_coins() const { return files_.load_coins(); }
    // True when the new balance is on file.
    bool _increase_coins(std::int64_t amount);
    std::string _load_reward_date();
    bool _save_reward_date(const std::string& date);
    void _on_VideoLoadTimer_timeout();
    void _on_CoinsButton_pressed();
    void _on_DRCVideoButton_pressed();
    void _on_DRCCloseButton_pressed() { _open_saved_puzzle_check(); }

    const std::vector<engine::Node*>& collection(Collection c) const;
    PuzzleButton& button_for(int puzzle) const;
    ads::AdService& ads() const { return *ads_; }
    engine::Color clear_color() const override;

    engine::Button* CoinsButton = nullptr;
    engine::Button* MenuButton = nullptr;
    // How many words are due today, on the menu button's corner.
    DueBadge* DueBadge_ = nullptr;
    engine::TabBar* PuzzleTabs = nullptr;
    engine::Timer* VideoLoadTimer = nullptr;
    HomeMenuPopup* HomeMenuPopup_ = nullptr;
    ResetPopup* ResetPopup_ = nullptr;
    ConnectionErrorPopup* ConnectionErrorPopup_ = nullptr;
    DailyRewardsPopup* DailyRewardsPopup_ = nullptr;
    LoadSavedPuzzlePopup* LoadSavedPuzzlePopup_ = nullptr;
    std::vector<PuzzleListScroll*> lists;

    void layout(const engine::View& view) override;

  protected:
    void ready() override;

  private:
    void build_layout();
    void connect_controls();
    void click() { Sounds_->get(SoundId::ButtonClick).play(); }

    GameContext& ctx_;
    SaveFiles files_;
    Sounds* Sounds_ = nullptr;
    ads::AdService* ads_ = nullptr;
    std::vector<engine::Node*> pages_;
    engine::Control* top_bar_ = nullptr;
    engine::Control* title_ = nullptr;
};

}  // namespace game
