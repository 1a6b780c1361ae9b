#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"

namespace game {

// Shown when the last letter is in: the puzzle is solved, and the learner
// reviews its words with their glosses.
class LevelCompletePopup : public engine::Popup {
  public:
    using Entry = std::pair<std::string, std::string>;  // answer, clue

    LevelCompletePopup();
    // Shows the popup centred with the puzzle's theme and its words.
    void open_popup(const std::string& theme, const std::vector<Entry>& words);

    engine::Button& LCCCloseButton;
    engine::Button& LCCBackButton;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;

  private:
    std::string theme_;
    std::vector<Entry> words_;
};

}  // namespace game
