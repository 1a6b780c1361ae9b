#pragma once

#include <vector>

#include "backends/core/gesture_tracker.h"
#include "backends/core/letterbox.h"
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

// Turns Pointer Events into the engine's events, in logical units, through
// the backends' one gesture tracker: each pointerId of a touch or pen is one
// finger; the mouse gives pointer events only.
class PointerTranslator {
  public:
    // pixels_per_css: backing store pixels per CSS pixel (devicePixelRatio).
    void set_geometry(const core::Letterbox& lb, float pixels_per_css);
    void translate(const BrowserPointer& p, std::vector<engine::InputEvent>& out);
    std::size_t fingers_down() const { return gestures_.fingers_down(); }

  private:
    core::Letterbox letterbox_;
    float pixels_per_css_ = 1;
    core::GestureTracker gestures_;
};

}  // namespace web
