#pragma once

#include "engine/input_area.h"
#include "engine/node.h"

namespace game {

// The board holder: the grid hangs from its origin, so moving or scaling the
// holder moves or scales the whole board. A press on its area starts a drag
// that follows the pointer, sampled at the fixed rate.
class Puzzle : public engine::Node {
  public:
    Puzzle();

    bool get_fixed_state() const { return fixed_; }
    void set_fixed_state(bool state) { fixed_ = state; }
    bool get_blanks_state() const { return blanks_disabled_; }
    void set_blanks_state(bool state) { blanks_disabled_ = state; }
    void _on_Puzzle_input_event(const engine::PointerEvent& event);
    void _on_Puzzle_mouse_entered() { mouse_in_ = true; }
    void _on_Puzzle_mouse_exited() { mouse_in_ = false; }

    // The area that hears presses, in the holder's own units.
    void set_area(engine::Rect local) { area_->set_local_rect(local); }
    engine::InputArea& area() const { return *area_; }
    bool dragging() const { return dragging_; }
    bool mouse_in() const { return mouse_in_; }
    bool wants_frames() const override { return dragging_; }

  protected:
    void ready() override { mouse_in_ = true; }
    void physics_process(double) override;

  private:
    bool fixed_ = false;
    bool blanks_disabled_ = false;
    bool mouse_in_ = false;
    bool dragging_ = false;
    engine::Vec2 mouse_click_position_;
    engine::Vec2 puzzle_position_;
    engine::InputArea* area_;
};

}  // namespace game
