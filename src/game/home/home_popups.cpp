/*
 * Builds the popups of the Home screen and handles the presses they can settle themselves. Each
 * constructor passes its size, layer and texts to MessagePopup, makes its buttons through the
 * shared helpers, connects them and centres itself. Handlers here mostly click and hide; actions
 * that concern the whole screen are connected to the same buttons by Home. The menu and the resume
 * offer go further, changing settings in global, the video setting file or the current screen.
 */
#include "game/home/home_popups.h"

#include "engine/app.h"
#include "game/coins.h"
#include "game/global.h"
#include "game/popup_kit.h"
#include "game/puzzle_numbers.h"
#include "game/save_files.h"
#include "game/screen_id.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "game/theme.h"

namespace game {

namespace {
// Shared by all popups here, and the button positions are derived from it: a full-width button has
// a margin of 30 on each side, so it is 400 wide.
constexpr float kW = 460;

void click(const Sounds& s) {
    s.get(SoundId::ButtonClick).play();
}
engine::Color green() {
    return theme::go;
}
engine::Color grey() {
    return theme::quiet;
}
engine::Color orange() {
    return theme::caution;
}
}  // namespace

MessagePopup::MessagePopup(std::string name, engine::Vec2 size, int layer, std::string title,
                           std::string message)
    : Popup(std::move(name), size, layer, theme::POPUP),
      title_(std::move(title)),
      message_(std::move(message)) {}

// The height is fixed at 64, so callers space their rows by hand.
engine::Button& MessagePopup::button(const char* name, const char* text, float x, float y, float w,
                                     engine::Color fill) {
    return popup_button(*this, name, text, {x, y, w, 64}, fill);
}

engine::ToggleButton& MessagePopup::toggle(const char* name, const char* text, float y) {
    return popup_toggle(*this, name, text, {30, y, size().x - 60, 64});
}

// The popup's own drawing comes first, since the title and message go on top of it.
void MessagePopup::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    Popup::draw(canvas, t);
    engine::Rect r = t.map(local_rect());
    draw_popup_title(canvas, t, r, title_, theme::ink);
    // The menu and the resume offer pass an empty message and use that space for controls of their
    // own.
    if (message_.empty()) return;
    engine::TextStyle body;
    body.size = 24;
    body.wrap = true;
    body.color = t.paint(theme::ink_soft);
    // The box ends at y 174. Popups with a message start their buttons at 230 or lower, so a
    // longer text has to fit in that height.
    draw_local_text(canvas, t, message_, {30, 78, size().x - 60, 96}, body);
}

// The button members are references, so they are bound in the initialiser list, after the base
// that makes the buttons is ready. The paired buttons are (460 - 72) / 2 = 194 wide: the first
// runs from 30 to 224, the second from 236 to 430.
HomeMenuPopup::HomeMenuPopup(GameContext& ctx, const Sounds& sounds)
    : MessagePopup("HomeMenuPopup", {kW, 576}, 10, "Menu", ""),
      SoundCheckButton(toggle("SoundCheckButton", "Sound", 90)),
      VideoRewardsButton(toggle("VideoRewardsButton", "Reward videos", 166)),
      // Practice and the word book side by side, so the menu keeps its size.
      PracticeButton(button("PracticeButton", "Practice", 30, 250, (kW - 72) / 2, theme::accent)),
      WordsButton(
          button("WordsButton", "Word book", 42 + (kW - 72) / 2, 250, (kW - 72) / 2, green())),
      RateAppButton(button("RateAppButton", "Rate the game", 30, 326, kW - 60, theme::accent)),
      ResetDataButton(button("ResetDataButton", "Reset progress", 30, 402, kW - 60, orange())),
      CloseMenuButton(button("CloseMenuButton", "Close", 30, 486, kW - 60, grey())),
      ctx_(ctx),
      sounds_(sounds) {
    CloseMenuButton.on_pressed.connect([this] {
        click(sounds_);
        hide();
    });
    RateAppButton.on_pressed.connect([this] {
        click(sounds_);
        hide();
        app()->open_url(ctx_.settings.store_url);
    });
    // These three only hide the menu. Home connects a second handler to each, which plays the
    // click and does the rest, so a click here would sound twice.
    ResetDataButton.on_pressed.connect([this] { hide(); });
    WordsButton.on_pressed.connect([this] { hide(); });
    PracticeButton.on_pressed.connect([this] { hide(); });
    VideoRewardsButton.on_pressed.connect([this] { _on_VideoRewardsButton_pressed(); });
    centre();
}

void HomeMenuPopup::_set_video_rewards_button_state() {
    VideoRewardsButton.set_pressed(ctx_.global.is_reward_videos_enabled());
}

// Goes by the toggle's state at the time of the press. The file carries the choice to the next
// start, where Home::_load_video_ad_setting() reads it; the flag in global makes it count in this
// run.
void HomeMenuPopup::_on_VideoRewardsButton_pressed() {
    click(sounds_);
    SaveFiles files(app()->storage());
    if (VideoRewardsButton.pressed()) {
        files.write_int(VIDEO_ADS_FILE, 1);
        ctx_.global.enable_reward_videos();
    } else {
        files.write_int(VIDEO_ADS_FILE, 0);
        ctx_.global.disable_reward_videos();
    }
}

// Two buttons of (460 - 80) / 2 = 190 stand side by side, from 30 to 220 and from 240 to 430.
ResetPopup::ResetPopup(const Sounds& sounds)
    : MessagePopup(
          "ResetPopup", {kW, 340}, 11, "Reset progress?",
          "Solved puzzles, the saved puzzle and the daily record are cleared. Coins stay."),
      RCCCancelButton(button("RCCCancelButton", "Cancel", 30, 250, (kW - 80) / 2, grey())),
      RCCResetDataButton(
          button("RCCResetDataButton", "Reset", kW / 2 + 10, 250, (kW - 80) / 2, orange())) {
    // The reference is captured, not a copy, so the Sounds object must outlive the popup.
    RCCCancelButton.on_pressed.connect([this, &sounds] {
        click(sounds);
        hide();
    });
    // No click here, because Home's handler for the same button plays it before removing the
    // files.
    RCCResetDataButton.on_pressed.connect([this] { hide(); });
    centre();
}

ConnectionErrorPopup::ConnectionErrorPopup()
    : MessagePopup("ConnectionErrorPopup", {kW, 320}, 12, "No video right now",
                   "There is no video to watch at the moment. Please try again later."),
      CECCloseButton(button("CECCloseButton", "OK", 30, 230, kW - 60, theme::accent)) {
    CECCloseButton.on_pressed.connect([this] { hide(); });
    centre();
}

// Both the message and the button take the amount from coins::REWARD_VIDEO, so the texts follow
// the sum that is paid. The button's text is a temporary string, and its pointer is good only
// until button() returns.
DailyRewardsPopup::DailyRewardsPopup(const Sounds& sounds)
    : MessagePopup("DailyRewardsPopup", {kW, 420}, 13, "Daily reward",
                   "Welcome back! Here are your coins for today. Watch a video for " +
                       std::to_string(coins::REWARD_VIDEO) + " more."),
      DRCCloseButton(button("DRCCloseButton", "Thanks!", 30, 330, kW - 60, green())),
      DRCVideoButton(
          button("DRCVideoButton",
                 ("Watch a video  ·  +" + coins::amount_text(coins::REWARD_VIDEO)).c_str(), 30, 250,
                 kW - 60, orange())) {
    DRCCloseButton.on_pressed.connect([this, &sounds] {
        click(sounds);
        hide();
    });
    DRCVideoButton.on_pressed.connect([this, &sounds] {
        click(sounds);
        hide();
    });
    centre();
}

LoadSavedPuzzlePopup::LoadSavedPuzzlePopup(GameContext& ctx, const Sounds& sounds)
    : MessagePopup("LoadSavedPuzzlePopup", {kW, 330}, 14, "Welcome back", ""),
      TextLabel(add<engine::Label>("TextLabel", engine::Vec2{kW - 60, 80}, "",
                                   [] {
                                       engine::TextStyle s;
                                       s.size = 28;
                                       s.color = theme::ink;
                                       s.wrap = true;
                                       return s;
                                   }())),
      LoadButton(button("LoadButton", "Resume", kW / 2 + 10, 236, (kW - 80) / 2, green())),
      LSPCloseButton(button("LSPCloseButton", "Not now", 30, 236, (kW - 80) / 2, grey())),
      ctx_(ctx),
      sounds_(sounds) {
    TextLabel.set_position({30, 100});
    LoadButton.on_pressed.connect([this] { _on_LoadButton_pressed(); });
    LSPCloseButton.on_pressed.connect([this] { _on_LSPCloseButton_pressed(); });
    centre();
}

// Turns the puzzle's overall number into the difficulty and the number shown on its tile, so the
// offer matches what the player sees in the tab.
void LoadSavedPuzzlePopup::_set_text(int num) {
    // The offer writes Easy in lowercase and the other two capitalised.
    static constexpr const char* kDifficulty[] = {"easy", "Normal", "Hard"};
    ShownNumber s = shown_number(num);
    // A negative difficulty would read before the start of the table, so it gives an empty name.
    std::string difficulty = s.difficulty >= 0 ? kDifficulty[s.difficulty] : "";
    TextLabel.set_text("Resume " + difficulty + " puzzle #" + std::to_string(s.shown) + "?");
}

// Keeps the number for _on_LoadButton_pressed() and sets the text at once, so both are ready when
// the popup appears a second later.
void LoadSavedPuzzlePopup::open(int num) {
    puzzle = num;
    _set_text(num);
    wait(1.0, [this] { open_popup(); });
}

void LoadSavedPuzzlePopup::_on_LoadButton_pressed() {
    click(sounds_);
    // Blocks a second press during the short wait, which would ask for the screen change twice.
    // Home::change_dropped() enables the button again.
    LoadButton.set_disabled(true);
    wait(0.1, [this] {
        // Set before the change, so the chosen puzzle is already in global when the Crossword
        // screen starts.
        ctx_.global.set_puzzle_number(puzzle);
        app()->change_screen(screen_key(ScreenId::Crossword));
    });
}

}  // namespace game
