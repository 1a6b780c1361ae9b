#pragma once

#include <cstddef>
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/popup.h"

namespace game {

// How the board is played, a tip a page: squares, typing, the clue arrows,
// the hints and the pause menu. Next goes on, Skip (or the last Next) closes.
class HowToPopup : public engine::Popup {
  public:
    HowToPopup();

    // From the first tip.
    void open_popup();
    std::size_t page() const { return page_; }
    static std::size_t page_count();
    // A practice board's hints cost nothing and its button reads "Hint", so
    // the tip on hints says that instead of pointing at coins.
    void tell_free_hints() {
        free_hints_ = true;
        show_page();
    }

    engine::Label& HowToText;
    engine::Label& HowToPage;
    engine::Button& HowToNextButton;
    engine::Button& HowToSkipButton;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    std::string spoken_text() const override { return "How to play"; }

  private:
    void show_page();
    std::size_t page_ = 0;
    bool free_hints_ = false;
};

}  // namespace game
