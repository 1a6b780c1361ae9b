/*
 * Brings the Home screen to life: it builds and wires the controls, restores the player's state
 * from the save files, and reacts to presses. The constructor only makes and connects things;
 * ready() does the reading, in an order where later steps rely on earlier ones. Settings pass
 * through ctx_.global, which the handlers here and in the menu popup both change, while files_
 * holds what has to last between runs. Many popup buttons have two handlers, one in the popup that
 * hides it and one here that carries out the action.
 */
#include "game/home/home.h"

#include "ads/ad_service.h"
#include "game/coins.h"
#include "game/global.h"
#include "game/home/due_badge.h"
#include "game/home/puzzle_button.h"
#include "game/memory/day_number.h"
#include "game/memory/memory_file.h"
#include "game/screen_id.h"
#include "game/theme.h"

namespace game {

Home::Home(GameContext& ctx)
    : Screen(screen_key(ScreenId::Home)), ctx_(ctx), files_(ctx.app.storage()) {
    // The controls have to exist first: connect_controls() dereferences the pointers that
    // build_layout() fills in.
    build_layout();
    connect_controls();
}

engine::Color Home::clear_color() const {
    return theme::background;
}

const std::vector<engine::Node*>& Home::collection(Collection c) const {
    return app()->collection(std::string(collection_name(c)));
}

// The order matters. The coins file is created before the balance is read, and the video setting
// is loaded before _load_ads() tests it. load_game() marks the finished puzzles before
// update_completed_puzzle() can save, because save_game() writes whatever the buttons show.
// _get_open_puzzle() comes after both, since it opens the first puzzle of each difficulty that is
// not complete.
void Home::ready() {
    _set_active_tab();
    _set_sounds();
    _create_video_ads_file();
    _load_video_ad_setting();
    _create_coins_file();
    // A finish that the board could not record is recorded here, if the
    // files can be written again, before the record is read.
    files_.settle(ctx_.global.unrecorded());
    CoinsButton->set_text(std::to_string(_load_coins()));
    load_game();
    update_completed_puzzle();
    refresh_puzzle_statuses();
    _get_open_puzzle();
    _check_if_saved_puzzle_exists();
    _load_ads();
    _daily_reward_check();
    _show_due_words();
}

void Home::_show_due_words() {
    WordMemory memory =
        load_memory(app()->storage(), [this](const std::string& l) { app()->print(l); });
    DueBadge_->set_count(memory.due_count(day_number(app()->platform().local_date())));
}

void Home::connect_controls() {
    PuzzleTabs->on_tab_changed.connect([this](int tab) { _on_PuzzleTabs_tab_changed(tab); });
    MenuButton->on_pressed.connect([this] {
        click();
        HomeMenuPopup_->open_popup();
    });
    CoinsButton->on_pressed.connect([this] { _on_CoinsButton_pressed(); });
    HomeMenuPopup_->SoundCheckButton.on_pressed.connect([this] { _on_SoundCheckButton_pressed(); });
    // The menu hides itself in its own handler; this one only opens the question. Files are
    // removed when RCCResetDataButton is pressed.
    HomeMenuPopup_->ResetDataButton.on_pressed.connect([this] {
        click();
        ResetPopup_->open_popup();
    });
    HomeMenuPopup_->PracticeButton.on_pressed.connect([this] {
        click();
        app()->change_screen(screen_key(ScreenId::Practice));
    });
    HomeMenuPopup_->WordsButton.on_pressed.connect([this] {
        click();
        app()->change_screen(screen_key(ScreenId::Words));
    });
    ResetPopup_->RCCResetDataButton.on_pressed.connect(
        [this] { _on_RCCResetDataButton_pressed(); });
    // Closing the reward leads on to _open_saved_puzzle_check(), so the resume offer follows the
    // reward.
    DailyRewardsPopup_->DRCCloseButton.on_pressed.connect([this] { _on_DRCCloseButton_pressed(); });
    DailyRewardsPopup_->DRCVideoButton.on_pressed.connect([this] { _on_DRCVideoButton_pressed(); });
    VideoLoadTimer->on_timeout.connect([this] { _on_VideoLoadTimer_timeout(); });

    ads_->on_banner_loaded.connect([this] {
        app()->print("banner loaded");
        ctx_.global.banner_loaded = true;
    });
    ads_->on_rewarded_video_loaded.connect([this] { app()->print("reward video loaded"); });
    ads_->on_rewarded_video_opened.connect([this] { app()->print("reward video opened"); });
    ads_->on_rewarded_video_closed.connect([this] { app()->print("reward video closed"); });
    ads_->on_rewarded_video_failed_to_load.connect(
        [this](int) { app()->print("error loading reward video"); });
    // Coins are paid only if the date was written; when that write fails the balance stays as it
    // was.
    ads_->on_rewarded.connect([this](const std::string&, int) {
        // The day first, as with the daily reward: a kill between the two
        // must not leave a second paid video open today.
        if (_save_reward_date(_get_todays_date())) _increase_coins(coins::REWARD_VIDEO);
    });
}

void Home::_set_active_tab() {
    // The tabs stand in the order of the difficulties.
    PuzzleTabs->set_current_tab(static_cast<int>(ctx_.global.get_puzzle_group()));
}

void Home::_on_PuzzleTabs_tab_changed(int tab) {
    // An index outside the difficulties would read past the end of DIFFICULTIES below.
    if (tab < 0 || tab >= static_cast<int>(DIFFICULTIES.size())) return;
    selected_tab = tab;
    ctx_.global.set_puzzle_group(DIFFICULTIES[static_cast<std::size_t>(tab)]);
    // The lists of all tabs are laid out in the same place, so exactly one page may be visible.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->set_visible(static_cast<int>(i) == tab);
    }
}

void Home::_set_sounds() {
    if (!ctx_.global.get_sound()) HomeMenuPopup_->SoundCheckButton.set_pressed(false);
    Sounds_->apply(ctx_.global.get_sound());
}

void Home::_on_SoundCheckButton_pressed() {
    // The click sounds at the volume in force before the change.
    click();
    ctx_.global.set_sound(!ctx_.global.get_sound());
    _set_sounds();
}

void Home::_create_video_ads_file() {
    // 10 is neither of the two values that _load_video_ad_setting() acts on, so a new file leaves
    // the flag in global untouched. A press on the menu's toggle replaces it with 1 or 0.
    if (!files_.exists(VIDEO_ADS_FILE)) files_.write_int(VIDEO_ADS_FILE, 10);
}

void Home::_load_video_ad_setting() {
    auto v = files_.read_int(VIDEO_ADS_FILE);
    if (v == 0) {
        app()->print("Video ads off");
        ctx_.global.disable_reward_videos();
        HomeMenuPopup_->VideoRewardsButton.set_pressed(false);
    } else if (v == 1) {
        app()->print("Video ads on");
        ctx_.global.enable_reward_videos();
        HomeMenuPopup_->VideoRewardsButton.set_pressed(true);
    } else {
        app()->print("There is no video ad setting!");
    }
}

void Home::_create_coins_file() {
    if (!files_.exists(COINS_FILE)) files_.write_int(COINS_FILE, coins::STARTING_BALANCE);
}

void Home::_load_ads() {
    // Depends on the flag set by _load_video_ad_setting(). A video that is already loaded is not
    // requested again.
    if (ctx_.global.is_reward_videos_enabled() && !ads_->is_rewarded_video_loaded()) {
        ads_->load_rewarded_video();
    }
}

// The coins file and the video setting are not among the files removed, so both outlast a reset. A
// missing record is a valid state: load_game() writes a new one when it finds none.
void Home::_on_RCCResetDataButton_pressed() {
    click();
    for (const char* f : {SAVED_PUZZLE_FILE, SAVEGAME_FILE, PLAYED_DATES_FILE, REWARD_DATE_FILE}) {
        files_.remove(f);
    }
    // The words met go with the record of the puzzles they were met in.
    files_.remove(MEMORY_FILE);
    wait(0.1, [this] { app()->reload_screen(); });
}

// Undoes the disabling in LoadSavedPuzzlePopup::_on_LoadButton_pressed(), so Resume can be pressed
// again. The pointer is null until build_layout() has made the popup.
void Home::change_dropped() {
    if (LoadSavedPuzzlePopup_) LoadSavedPuzzlePopup_->LoadButton.set_disabled(false);
}

// One request hides one popup, the first visible in this order. The app quits only when none of
// the three is open.
void Home::back_requested() {
    if (ResetPopup_->visible()) {
        ResetPopup_->hide();
    } else if (HomeMenuPopup_->visible()) {
        HomeMenuPopup_->hide();
    } else if (DailyRewardsPopup_->visible()) {
        DailyRewardsPopup_->hide();
    } else {
        app()->quit();
    }
}

}  // namespace game
