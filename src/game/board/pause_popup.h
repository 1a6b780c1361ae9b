#pragma once

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"
#include "game/game_context.h"

namespace game {

// The pause menu of the Crossword screen: title, the three option toggles,
// Reset, back to Home and close.
class PausePopup : public engine::Popup {
  public:
    explicit PausePopup(GameContext& ctx);

    // "Easy Puzzle #1" from the run state's puzzle number.
    static std::string title_for(int puzzle_number);
    void _complete_check(bool completed);
    void _on_ResetButton_pressed() { hide(); }
    void _on_PCCloseButton_pressed() { hide(); }

    engine::Label& PCPuzzleNumber;
    engine::ToggleButton& SoundsCheckButton;
    engine::ToggleButton& ZoomCheckButton;
    engine::ToggleButton& BlanksCheckButton;
    engine::Button& ResetButton;
    engine::Button& PCBackButton;
    engine::Button& PCCloseButton;
};

}  // namespace game
