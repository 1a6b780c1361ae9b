#pragma once

#include "engine/input_event.h"

namespace sdl {

// The pointer events a backend makes, each carrying its motion since the one
// before. Plain C++, so the web backend keeps the pointer the same way.
class PointerTrack {
  public:
    engine::PointerEvent make(engine::PointerEvent::Kind kind, engine::Vec2 at, int button) {
        engine::PointerEvent p;
        p.kind = kind;
        p.position = at;
        p.button = button;
        p.relative = seen_ ? at - last_ : engine::Vec2{};
        last_ = at;
        seen_ = true;
        return p;
    }

  private:
    engine::Vec2 last_;
    bool seen_ = false;
};

}  // namespace sdl
