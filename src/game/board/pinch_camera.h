#pragma once

#include <map>
#include <set>

#include "engine/input_event.h"
#include "engine/node.h"

namespace game {

class Puzzle;

// The touch camera of the board: one finger pans the view, two fingers pinch
// it in 5 % steps, and with no finger down it drifts back to its target.
//
// It shares one finger with the board holder's drag, so that one finger never
// moves the board twice as fast: while the holder is being dragged, the
// camera leaves panning to it. The camera pans only for a finger that began
// outside the holder's area, and it does nothing while the zoom lock holds
// the board still.
class PinchCamera : public engine::Node {
  public:
    explicit PinchCamera(const Puzzle* holder);

    const engine::Node* target = nullptr;
    bool target_return_enabled = true;
    float target_return_rate = 0.02f;
    float min_zoom = 0.5f;
    float max_zoom = 4.f;
    float zoom_sensitivity = 10.f;
    float zoom_speed = 0.05f;
    std::map<int, engine::TouchEvent> events;
    float last_drag_distance = 0;

    // The camera's own state; the app's camera follows it each frame.
    engine::Vec2 position;
    float zoom = 1;

    void unhandled_touch(const engine::TouchEvent& e) override;
    bool wants_frames() const override;

  protected:
    void process(double) override;

  private:
    void apply() const;
    const Puzzle* holder_;
    // Fingers that came down on the holder's area. Such a finger drags the
    // board and never pans it, even after its drag has ended by leaving the
    // area, since that drag waits for a new press.
    std::set<int> board_fingers_;
};

}  // namespace game
