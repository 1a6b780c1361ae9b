/*
 * Builds the pause menu and arranges its controls. The constructor makes them at their one-column
 * places, takes the learning toggles and the title from the run state, and lets Continue and Start
 * over hide the popup. Each run of fit then sets places and sizes anew, for one column or two.
 */
#include "game/board/pause_popup.h"

#include "game/global.h"
#include "game/popup_kit.h"
#include "game/puzzle_numbers.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kW = 440;
constexpr float kH = 712;
// Two columns, for a screen on its side.
constexpr float kWideW = 860;
constexpr float kWideH = 412;

engine::Label& make_title(engine::Popup& p) {
    engine::TextStyle s;
    s.size = 32;
    s.bold = true;
    s.color = theme::ink;
    auto& l = p.add<engine::Label>("PCPuzzleNumber", engine::Vec2{kW - 40, 56}, "", s);
    l.set_position({20, 20});
    return l;
}

engine::ToggleButton& make_toggle(engine::Popup& p, const char* name, const char* text, float y) {
    return popup_toggle(p, name, text, {30, y, kW - 60, 64});
}

engine::Button& make_button(engine::Popup& p, const char* name, const char* text, float x, float y,
                            float w, engine::Color fill) {
    return popup_button(p, name, text, {x, y, w, 64}, fill, 26);
}
}  // namespace

// Members are built in the order the header declares them, so Learning must stay declared above
// the three controls placed inside it.
PausePopup::PausePopup(GameContext& ctx)
    : Popup("PausePopup", {kW, kH}, 10, theme::POPUP),
      PCPuzzleNumber(make_title(*this)),
      SoundsCheckButton(make_toggle(*this, "SoundsCheckButton", "Sound", 96)),
      ZoomCheckButton(make_toggle(*this, "ZoomCheckButton", "Zoom buttons", 172)),
      BlanksCheckButton(make_toggle(*this, "BlanksCheckButton", "Black squares", 248)),
      Learning(add<OptionGroup>("LearningOptions", "Learning")),
      WordCardsCheckButton(
          popup_toggle(Learning, "WordCardsCheckButton", "Cards", {30, 324, kW / 2 - 36, 64})),
      SayWordsCheckButton(popup_toggle(Learning, "SayWordsCheckButton", "Voice",
                                       {kW / 2 + 6, 324, kW / 2 - 36, 64})),
      HowToButton(popup_button(Learning, "HowToButton", "How to play", {30, 400, kW - 60, 64},
                               theme::accent, 26)),
      ResetButton(
          make_button(*this, "ResetButton", "Start over", 30, 484, kW - 60, theme::caution)),
      PCBackButton(make_button(*this, "PCBackButton", "Home", 30, 564, kW - 60, theme::accent)),
      PCCloseButton(make_button(*this, "PCCloseButton", "Continue", 30, 632, kW - 60, theme::go)) {
    SayWordsCheckButton.set_pressed(ctx.global.get_say_words());
    WordCardsCheckButton.set_pressed(ctx.global.get_word_cards());
    // The title is fixed for the visit.
    PCPuzzleNumber.set_text(title_for(ctx.global.get_puzzle_number()));
    PCCloseButton.on_pressed.connect([this] { _on_PCCloseButton_pressed(); });
    ResetButton.on_pressed.connect([this] { _on_ResetButton_pressed(); });
    centre();
}

void PausePopup::fit(const engine::View& view, engine::Vec2 room) {
    auto put = [](engine::Control& c, engine::Rect r) {
        c.set_position({r.x, r.y});
        c.set_size({r.w, r.h});
    };
    // One column shrinks to fit a short screen's height, and in landscape its
    // 64-unit rows came out about 34 points tall.
    const bool columns = view.landscape() && room.y < kH;
    const float W = columns ? kWideW : kW;
    set_size({W, columns ? kWideH : kH});
    PCPuzzleNumber.set_size({W - 40, 56});
    // Two columns share the width with three gaps of 30: (860 - 90) / 2 = 385 each, the right one
    // running from 445 to 830. A single column is 440 - 60 = 380 wide.
    const float col = columns ? (W - 90) / 2 : W - 60;
    const float right = columns ? 60 + col : 30;
    // A row is 64 units of control and 12 of gap, so rows 0 to 3 start at 96, 172, 248 and 324.
    // The last ends at 388, inside the 412 of the wide layout.
    auto row = [&](int i) { return 96 + 76.f * static_cast<float>(i); };
    put(SoundsCheckButton, {30, row(0), col, 64});
    put(ZoomCheckButton, {30, row(1), col, 64});
    put(BlanksCheckButton, {30, row(2), col, 64});
    // Cards and Voice share one row with 12 units between them. With col at 380, Cards runs from
    // 30 to 214 and Voice from 226 to 410.
    put(WordCardsCheckButton, {30, row(3), col / 2 - 6, 64});
    put(SayWordsCheckButton, {36 + col / 2, row(3), col / 2 - 6, 64});
    if (columns) {
        put(HowToButton, {right, row(0), col, 64});
        put(ResetButton, {right, row(1), col, 64});
        put(PCBackButton, {right, row(2), col, 64});
        put(PCCloseButton, {right, row(3), col, 64});
    } else {
        // These repeat the places given in the constructor, so that a screen turned back upright
        // regains the first layout. Change both together.
        put(HowToButton, {30, 400, col, 64});
        put(ResetButton, {30, 484, col, 64});
        put(PCBackButton, {30, 564, col, 64});
        put(PCCloseButton, {30, 632, col, 64});
    }
}

// The table is indexed from 0, so difficulty 0 with shown number 1 reads "Easy Puzzle #1". A
// negative difficulty adds no word.
std::string PausePopup::title_for(int n) {
    static constexpr const char* kDifficulty[] = {"Easy", "Normal", "Hard"};
    ShownNumber s = shown_number(n);
    std::string difficulty = s.difficulty >= 0 ? kDifficulty[s.difficulty] : "";
    return difficulty + " Puzzle #" + std::to_string(s.shown);
}

void PausePopup::_complete_check(bool completed) {
    ResetButton.set_disabled(!completed);
}

}  // namespace game
