#pragma once

#include <vector>

#include "backends/sdl/letterbox.h"
#include "backends/sdl/pointer_track.h"
#include "engine/input_event.h"

namespace web {

// What the page hands over of one Pointer Event.
struct BrowserPointer {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int id = 0;         // pointerId
    bool mouse = true;  // pointerType "mouse"; touch and pen are fingers
    int button = 0;     // the DOM's button: 0 primary, 1 middle, 2 secondary
    float x = 0;        // CSS pixels from the canvas's top left
    float y = 0;
};

// Turns Pointer Events into the engine's events, in logical units. Each
// pointerId is one finger with a touch index of its own (the lowest free, so
// the first finger down is 0 and drives the pointer events too); the mouse
// gives pointer events only. A press in a letterbox bar is dropped with the
// rest of its gesture; a gesture that began in the picture is followed
// wherever it goes.
class PointerTranslator {
  public:
    // pixels_per_css: backing store pixels per CSS pixel (devicePixelRatio).
    void set_geometry(const sdl::Letterbox& lb, float pixels_per_css);
    void translate(const BrowserPointer& p, std::vector<engine::InputEvent>& out);
    std::size_t fingers_down() const { return fingers_.size(); }

  private:
    struct Finger {
        int id;
        int index;
        engine::Vec2 last;
    };
    void mouse(const BrowserPointer& p, engine::Vec2 at, std::vector<engine::InputEvent>& out);
    void finger(const BrowserPointer& p, engine::Vec2 at, std::vector<engine::InputEvent>& out);
    engine::PointerEvent pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int button);

    sdl::Letterbox letterbox_;
    float pixels_per_css_ = 1;
    unsigned buttons_ = 0;  // one bit per engine button pressed in the picture
    std::vector<Finger> fingers_;
    sdl::PointerTrack track_;
};

}  // namespace web
