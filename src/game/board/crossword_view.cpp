// Zoom steps, the zoom lock and the first look of the view controls.
#include "game/board/board_geometry.h"
#include "game/board/crossword.h"
#include "game/global.h"

namespace game {

void Crossword::_on_ZoomInButton_pressed() {
    if (zoom_level_ >= MAX_ZOOM_LEVEL) return;
    ++zoom_level_;
    float s = zoom_scale(zoom_level_);
    Puzzle_.set_scale({s, s});
}

void Crossword::_on_ZoomOutButton_pressed() {
    if (zoom_level_ <= MIN_ZOOM_LEVEL) return;
    --zoom_level_;
    float s = zoom_scale(zoom_level_);
    Puzzle_.set_scale({s, s});
}

void Crossword::_set_puzzle_state() {
    if (!ctx_.global.get_puzzle_fixed()) return;
    PausePopup_->ZoomCheckButton.set_pressed(false);
    Puzzle_.set_fixed_state(true);
    ZoomOutButton->hide();
    ZoomInButton->hide();
}

void Crossword::_on_ZoomCheckButton_toggled(bool) {
    // Goes by the holder's state, not the toggle's: each press flips the lock.
    if (Puzzle_.get_fixed_state()) {
        ctx_.global.set_puzzle_fixed(false);
        Puzzle_.set_fixed_state(false);
        ZoomOutButton->show();
        ZoomInButton->show();
    } else {
        ctx_.global.set_puzzle_fixed(true);
        Puzzle_.set_fixed_state(true);
        ZoomOutButton->hide();
        ZoomInButton->hide();
    }
}

}  // namespace game
