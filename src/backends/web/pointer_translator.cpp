#include "backends/web/pointer_translator.h"

#include <algorithm>

namespace web {

using engine::PointerEvent;
using engine::TouchEvent;
using engine::Vec2;

void PointerTranslator::set_geometry(const sdl::Letterbox& lb, float pixels_per_css) {
    letterbox_ = lb;
    pixels_per_css_ = pixels_per_css > 0 ? pixels_per_css : 1;
}

PointerEvent PointerTranslator::pointer(PointerEvent::Kind kind, Vec2 at, int button) {
    return track_.make(kind, at, button);
}

void PointerTranslator::translate(const BrowserPointer& p, std::vector<engine::InputEvent>& out) {
    Vec2 at = letterbox_.to_logical({p.x * pixels_per_css_, p.y * pixels_per_css_});
    if (p.mouse)
        mouse(p, at, out);
    else
        finger(p, at, out);
}

void PointerTranslator::mouse(const BrowserPointer& p, Vec2 at,
                              std::vector<engine::InputEvent>& out) {
    // The DOM counts buttons from 0 (primary, middle, secondary); the engine
    // as SDL does, from 1 (primary, middle, secondary).
    int button = p.button + 1;
    switch (p.kind) {
        case BrowserPointer::Kind::Down: {
            if (button < 1 || button > 3 || !letterbox_.contains(at)) return;
            buttons_ |= 1u << button;
            out.push_back(pointer(PointerEvent::Kind::Press, at, button));
            return;
        }
        case BrowserPointer::Kind::Up:
        case BrowserPointer::Kind::Cancel: {
            if (button < 1 || button > 3 || !(buttons_ & (1u << button))) return;
            buttons_ &= ~(1u << button);
            out.push_back(pointer(PointerEvent::Kind::Release, at, button));
            return;
        }
        case BrowserPointer::Kind::Move: {
            if (buttons_ == 0 && !letterbox_.contains(at)) return;
            int held = 1;
            for (int b = 1; b <= 3; ++b) {
                if (buttons_ & (1u << b)) {
                    held = b;
                    break;
                }
            }
            out.push_back(pointer(PointerEvent::Kind::Motion, at, held));
            return;
        }
    }
}

void PointerTranslator::finger(const BrowserPointer& p, Vec2 at,
                               std::vector<engine::InputEvent>& out) {
    auto f = std::find_if(fingers_.begin(), fingers_.end(),
                          [&](const Finger& g) { return g.id == p.id; });
    if (p.kind == BrowserPointer::Kind::Down) {
        if (f != fingers_.end() || !letterbox_.contains(at)) return;
        int index = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& g) { return g.index == index; })) {
            ++index;
        }
        fingers_.push_back(Finger{p.id, index, at});
        out.push_back(TouchEvent{TouchEvent::Kind::Press, index, at, {}});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Press, at, 1));
        return;
    }
    if (f == fingers_.end()) return;
    int index = f->index;
    Vec2 relative = at - f->last;
    f->last = at;
    if (p.kind == BrowserPointer::Kind::Move) {
        if (relative == Vec2{}) return;
        out.push_back(TouchEvent{TouchEvent::Kind::Drag, index, at, relative});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Motion, at, 1));
        return;
    }
    // A cancelled finger (the browser took the gesture) lifts like any other,
    // so that nothing stays pressed.
    fingers_.erase(f);
    out.push_back(TouchEvent{TouchEvent::Kind::Release, index, at, relative});
    if (index == 0) out.push_back(pointer(PointerEvent::Kind::Release, at, 1));
}

}  // namespace web
