#pragma once

#include <string>
#include <variant>

#include "engine/geometry.h"

namespace engine {

// Pointer events come from the mouse or from the first finger; positions are
// logical screen coordinates.
struct PointerEvent {
    enum class Kind { Press, Release, Motion };
    Kind kind = Kind::Press;
    Vec2 position;
    int button = 1;  // 1 primary
    Vec2 relative;   // motion since the last pointer event
};

// Every finger, with its index, alongside the pointer events of the first one.
struct TouchEvent {
    enum class Kind { Press, Release, Drag };
    Kind kind = Kind::Press;
    int index = 0;
    Vec2 position;
    Vec2 relative;
};

enum class Key { Backspace, Enter, Other };
struct KeyEvent {
    Key key = Key::Other;
};

struct TextEvent {
    std::string utf8;
};

struct BackRequest {};
struct CloseRequest {};

using InputEvent =
    std::variant<PointerEvent, TouchEvent, KeyEvent, TextEvent, BackRequest, CloseRequest>;

}  // namespace engine
