#pragma once

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"
#include "game/game_context.h"
#include "game/popup_kit.h"

namespace game {

// The pause menu of the Crossword screen: title, the three option toggles,
// the learning ones (word cards and their voice), Reset, back to Home and
// close.
class PausePopup : public engine::Popup {
  public:
    explicit PausePopup(GameContext& ctx);

    // "Easy Puzzle #1" from the run state's puzzle number.
    static std::string title_for(int puzzle_number);
    void _complete_check(bool completed);
    void _on_ResetButton_pressed() { hide(); }
    void _on_PCCloseButton_pressed() { hide(); }
    // A screen turned on its side gets two columns, the options and the
    // actions, so that its controls keep a finger's size.
    void fit(const engine::View& view, engine::Vec2 room) override;

    engine::Label& PCPuzzleNumber;
    engine::ToggleButton& SoundsCheckButton;
    engine::ToggleButton& ZoomCheckButton;
    engine::ToggleButton& BlanksCheckButton;
    OptionGroup& Learning;
    engine::ToggleButton& WordCardsCheckButton;
    engine::ToggleButton& SayWordsCheckButton;
    engine::Button& HowToButton;
    engine::Button& ResetButton;
    engine::Button& PCBackButton;
    engine::Button& PCCloseButton;
};

}  // namespace game
