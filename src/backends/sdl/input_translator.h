#pragma once

#include <SDL.h>

#include <vector>

#include "backends/sdl/letterbox.h"
#include "backends/sdl/pointer_track.h"
#include "engine/input_event.h"

namespace sdl {

// Turns SDL's events into the engine's, in logical units. Mouse and touch
// each come once: the mouse events SDL makes up from touches and the touches
// it makes up from the mouse are dropped. A press in a letterbox bar is
// dropped with the rest of its gesture; a gesture that began in the picture
// is followed wherever it goes.
class InputTranslator {
  public:
    // pixels_per_point: output pixels per window coordinate, above 1 on
    // high-density screens, where mouse positions come in window coordinates.
    void set_geometry(const Letterbox& lb, float pixels_per_point = 1);
    // Appends the engine events for one SDL event; most give none.
    void translate(const SDL_Event& e, std::vector<engine::InputEvent>& out);
    // Fingers down that began in the picture.
    std::size_t fingers_down() const { return fingers_.size(); }

  private:
    struct Finger {
        SDL_TouchID touch;
        SDL_FingerID id;
        int index;
        engine::Vec2 last;
    };

    void mouse_button(const SDL_MouseButtonEvent& b, std::vector<engine::InputEvent>& out);
    void mouse_motion(const SDL_MouseMotionEvent& m, std::vector<engine::InputEvent>& out);
    void touch(const SDL_TouchFingerEvent& t, Uint32 type, std::vector<engine::InputEvent>& out);
    void key(const SDL_KeyboardEvent& k, std::vector<engine::InputEvent>& out);
    engine::Vec2 from_window(int x, int y) const;
    engine::PointerEvent pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int button);
    Finger* find_finger(SDL_TouchID touch, SDL_FingerID id);

    Letterbox letterbox_;
    float pixels_per_point_ = 1;
    unsigned buttons_ = 0;  // one bit per mouse button pressed in the picture
    std::vector<Finger> fingers_;
    PointerTrack track_;
};

}  // namespace sdl
