#pragma once

#include <cstdint>

#include "engine/button.h"
#include "engine/popup.h"

namespace game {

// The hint popup: reveal a letter for 1 coin, a word for 3, or watch a reward
// video for 3 more; or check the word, free, which marks its wrong letters.
class RevealPopupg : public engine::Popup {
  public:
    RevealPopupg();

    void open_popup(bool completed, std::int64_t balance);
    void open_popup_no_selection();

    engine::Button& RevealLetterButton;
    engine::Button& RevealWordButton;
    engine::Button& RCVideoButton;
    engine::Button& CheckWordButton;
    engine::Button& RCCancelButton;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    std::string spoken_text() const override { return "Need a hint?"; }
};

}  // namespace game
