#pragma once

#include "engine/input_area.h"
#include "engine/node.h"
#include "game/global.h"

namespace game {

// The board holder: the grid hangs from its origin, so moving or scaling the
// holder moves or scales the whole board. A press on its area starts a drag
// that follows the pointer, sampled at the fixed rate.
//
// Its zoom lock and blanks flag are the run state's, which carries them to
// the next puzzle: the holder keeps no copy of its own.
class Puzzle : public engine::Node {
  public:
    explicit Puzzle(Global& global);

    bool get_fixed_state() const { return global_.get_puzzle_fixed(); }
    void set_fixed_state(bool state) { global_.set_puzzle_fixed(state); }
    bool get_blanks_state() const { return global_.get_blanks_disabled(); }
    void set_blanks_state(bool state) { global_.set_blanks_disabled(state); }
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
    Global& global_;
    bool mouse_in_ = false;
    bool dragging_ = false;
    engine::Vec2 mouse_click_position_;
    engine::Vec2 puzzle_position_;
    engine::InputArea* area_;
};

}  // namespace game
