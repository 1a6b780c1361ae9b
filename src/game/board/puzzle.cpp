#include "game/board/puzzle.h"

#include "engine/app.h"

namespace game {

Puzzle::Puzzle(Global& global) : Node("Puzzle"), global_(global) {
    area_ = &add<engine::InputArea>("PuzzleArea", engine::Rect{});
    area_->on_input.connect([this](const engine::PointerEvent& e) { _on_Puzzle_input_event(e); });
    area_->on_entered.connect([this] { _on_Puzzle_mouse_entered(); });
    area_->on_exited.connect([this] { _on_Puzzle_mouse_exited(); });
}

void Puzzle::_on_Puzzle_input_event(const engine::PointerEvent& event) {
    if (get_fixed_state() || event.button != 1) return;
    if (event.kind == engine::PointerEvent::Kind::Press) {
        mouse_click_position_ = event.position;
        puzzle_position_ = position();
        dragging_ = true;
    } else if (event.kind == engine::PointerEvent::Kind::Release) {
        dragging_ = false;
    }
}

void Puzzle::physics_process(double) {
    if (dragging_ && mouse_in_ && app()) {
        // The board's area may be drawn smaller or larger than its own units:
        // the motion on the screen is measured in them, one to one.
        set_position(puzzle_position_ + app()->camera().motion_to_area(app()->pointer_position() -
                                                                       mouse_click_position_));
    } else {
        dragging_ = false;
    }
}

}  // namespace game
