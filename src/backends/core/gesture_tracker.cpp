/*
 * Turns raw mouse and finger events into the engine's input events and says whether each was
 * accepted. A mouse gives pointer events; a finger gives touch events, and the one with index 0
 * gives pointer events as well. Presses must begin inside the picture, but moves and releases of
 * something already held are followed outside it. Both paths share the last pointer position, from
 * which relative motion is worked out.
 */
#include "backends/core/gesture_tracker.h"

#include <algorithm>

#include "backends/core/letterbox.h"

namespace core {

using engine::PointerEvent;
using engine::TouchEvent;
using engine::Vec2;
using Kind = RawPointer::Kind;

bool GestureTracker::feed(const RawPointer& p, std::vector<engine::InputEvent>& out) {
    return p.mouse ? mouse(p, out) : finger(p, out);
}

bool GestureTracker::finger_down(std::int64_t device, std::int64_t id) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const Finger& f) { return f.device == device && f.id == id; });
}

// The first event has no earlier position and so reports no motion. After that, going from (10,
// 10) to (13, 14) gives (3, 4).
PointerEvent GestureTracker::pointer(PointerEvent::Kind kind, Vec2 at, int button) {
    PointerEvent e;
    e.kind = kind;
    e.position = at;
    e.button = button;
    e.relative = seen_ ? at - last_ : Vec2{};
    last_ = at;
    seen_ = true;
    return e;
}

// The far edges are outside: in a picture 540 wide, x 539.5 is in and 540 is not.
bool GestureTracker::in_picture(engine::Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < picture_.x && p.y < picture_.y;
}

bool GestureTracker::mouse(const RawPointer& p, std::vector<engine::InputEvent>& out) {
    int button = p.button;
    switch (p.kind) {
        case Kind::Down:
            if (button < 1 || button > 3 || !in_picture(p.at)) return false;
            // One bit for each button: 1 and 3 held together give 2 + 8 = 10.
            buttons_ |= 1u << button;
            out.push_back(pointer(PointerEvent::Kind::Press, p.at, button));
            return true;
        case Kind::Up:
        case Kind::Cancel:
            // Only a button whose press was accepted can be released. The position is not tested,
            // so a drag that leaves the picture still ends.
            if (button < 1 || button > 3 || !(buttons_ & (1u << button))) return false;
            buttons_ &= ~(1u << button);
            out.push_back(pointer(PointerEvent::Kind::Release, p.at, button));
            return true;
        case Kind::Move: {
            if (buttons_ == 0 && !in_picture(p.at)) return false;
            // A motion carries the lowest button held, or 1 when none is.
            int held = 1;
            for (int b = 1; b <= 3; ++b) {
                if (buttons_ & (1u << b)) {
                    held = b;
                    break;
                }
            }
            out.push_back(pointer(PointerEvent::Kind::Motion, p.at, held));
            return true;
        }
    }
    return false;
}

bool GestureTracker::finger(const RawPointer& p, std::vector<engine::InputEvent>& out) {
    auto f = std::find_if(fingers_.begin(), fingers_.end(),
                          [&](const Finger& g) { return g.device == p.device && g.id == p.id; });
    if (p.kind == Kind::Down) {
        if (f != fingers_.end() || !in_picture(p.at)) return false;
        // Takes the lowest free index: with 0 and 2 down, the next finger becomes 1.
        int index = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& g) { return g.index == index; })) {
            ++index;
        }
        fingers_.push_back(Finger{p.device, p.id, index, p.at});
        out.push_back(TouchEvent{TouchEvent::Kind::Press, index, p.at, {}});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Press, p.at, 1));
        return true;
    }
    if (f == fingers_.end()) return false;
    // Copied out because f is no longer valid once the finger is erased below.
    int index = f->index;
    Vec2 relative = p.at - f->last;
    f->last = p.at;
    if (p.kind == Kind::Move) {
        // A finger that did not move says nothing new; browsers send such
        // moves when pressure or size changes.
        if (relative == Vec2{}) return true;
        out.push_back(TouchEvent{TouchEvent::Kind::Drag, index, p.at, relative});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Motion, p.at, 1));
        return true;
    }
    // A cancelled finger (the system took the gesture) lifts like any other,
    // so that nothing stays pressed.
    fingers_.erase(f);
    out.push_back(TouchEvent{TouchEvent::Kind::Release, index, p.at, relative});
    if (index == 0) out.push_back(pointer(PointerEvent::Kind::Release, p.at, 1));
    return true;
}

}  // namespace core
