#pragma once

#include <cstdint>
#include <vector>

#include "engine/input_event.h"

namespace core {

// One pointer event as any backend sees it, already in logical units.
struct RawPointer {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    bool mouse = true;  // the mouse gives pointer events only; all else is a finger
    // Which finger: the device and the finger on it (a backend without
    // devices leaves device at 0).
    std::int64_t device = 0;
    std::int64_t id = 0;
    int button = 1;  // the mouse's, as the engine counts: 1 primary, 2 middle, 3 secondary
    engine::Vec2 at;
};

// The gestures of every backend: the window, the page and the headless game
// feed it plain events and get the engine's. Mouse buttons count only when
// pressed in the picture; each finger gets the lowest free touch index, kept
// until it lifts, and finger 0 drives the pointer events too, as on a phone.
// A press in a letterbox bar is dropped with the rest of its gesture; a
// gesture that began in the picture is followed wherever it goes. Every
// pointer event carries its motion since the one before.
class GestureTracker {
  public:
    // False for an event that belongs to no gesture: a press outside the
    // picture or of a finger already down, a move or lift of one not down,
    // a release of a button not pressed.
    bool feed(const RawPointer& p, std::vector<engine::InputEvent>& out);
    // The picture's logical size: the screen's view.
    void set_picture(engine::Vec2 size) { picture_ = size; }
    std::size_t fingers_down() const { return fingers_.size(); }
    bool finger_down(std::int64_t device, std::int64_t id) const;

  private:
    struct Finger {
        std::int64_t device;
        std::int64_t id;
        int index;
        engine::Vec2 last;
    };
    bool mouse(const RawPointer& p, std::vector<engine::InputEvent>& out);
    bool finger(const RawPointer& p, std::vector<engine::InputEvent>& out);
    engine::PointerEvent pointer(engine::PointerEvent::Kind kind, engine::Vec2 at, int button);

    bool in_picture(engine::Vec2 p) const;

    engine::Vec2 picture_{540, 960};
    unsigned buttons_ = 0;  // one bit per mouse button pressed in the picture
    std::vector<Finger> fingers_;
    engine::Vec2 last_;  // of the pointer events
    bool seen_ = false;
};

}  // namespace core
