#pragma once

#include <SDL.h>

#include <vector>

#include "backends/core/gesture_tracker.h"
#include "backends/core/letterbox.h"
#include "engine/input_event.h"

namespace sdl {

// Turns SDL's events into the engine's, in logical units, through the
// backends' one gesture tracker. Mouse and touch each come once: the mouse
// events SDL makes up from touches and the touches it makes up from the
// mouse are dropped.
class InputTranslator {
  public:
    // pixels_per_point: output pixels per window coordinate, above 1 on
    // high-density screens, where mouse positions come in window coordinates.
    void set_geometry(const core::Letterbox& lb, float pixels_per_point = 1);
    // Appends the engine events for one SDL event; most give none.
    void translate(const SDL_Event& e, std::vector<engine::InputEvent>& out);
    // Fingers down that began in the picture.
    std::size_t fingers_down() const { return gestures_.fingers_down(); }

  private:
    void mouse_button(const SDL_MouseButtonEvent& b, std::vector<engine::InputEvent>& out);
    void mouse_motion(const SDL_MouseMotionEvent& m, std::vector<engine::InputEvent>& out);
    void touch(const SDL_TouchFingerEvent& t, Uint32 type, std::vector<engine::InputEvent>& out);
    void key(const SDL_KeyboardEvent& k, std::vector<engine::InputEvent>& out);
    engine::Vec2 from_window(int x, int y) const;

    core::Letterbox letterbox_;
    float pixels_per_point_ = 1;
    core::GestureTracker gestures_;
};

}  // namespace sdl
