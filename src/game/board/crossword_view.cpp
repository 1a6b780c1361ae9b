// Zoom steps, the zoom lock and the first look of the view controls.
#include "game/board/crossword.h"
#include "game/global.h"

namespace game {

namespace {
// 1.25 raised to the level, as exact literals: multiplying by 1.25 and 0.8 in
// floating point would drift, and a step in and out must restore the scale.
constexpr float kZoomScales[] = {0.512f, 0.64f, 0.8f, 1.f, 1.25f, 1.5625f, 1.953125f};
}  // namespace

void Crossword::_on_ZoomInButton_pressed() {
    if (zoom_level >= 3) return;
    ++zoom_level;
    float s = kZoomScales[zoom_level + 3];
    Puzzle_.set_scale({s, s});
}

void Crossword::_on_ZoomOutButton_pressed() {
    if (zoom_level <= -3) return;
    --zoom_level;
    float s = kZoomScales[zoom_level + 3];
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
