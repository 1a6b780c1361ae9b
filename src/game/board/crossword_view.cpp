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
    if (!Puzzle_.get_fixed_state()) return;
    PausePopup_->ZoomCheckButton.set_pressed(false);
    ZoomOutButton->hide();
    ZoomInButton->hide();
}

void Crossword::_on_ZoomCheckButton_toggled(bool) {
    // Goes by the holder's state, not the toggle's: each press flips the lock,
    // which the holder keeps in the run state for the puzzles after this one.
    const bool fixed = !Puzzle_.get_fixed_state();
    Puzzle_.set_fixed_state(fixed);
    ZoomOutButton->set_visible(!fixed);
    ZoomInButton->set_visible(!fixed);
}

}  // namespace game
