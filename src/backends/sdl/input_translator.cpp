#include "backends/sdl/input_translator.h"

#include <algorithm>

namespace sdl {

using engine::KeyEvent;
using engine::PointerEvent;
using engine::TouchEvent;
using engine::Vec2;

void InputTranslator::set_geometry(const Letterbox& lb, float pixels_per_point) {
    letterbox_ = lb;
    pixels_per_point_ = pixels_per_point > 0 ? pixels_per_point : 1;
}

Vec2 InputTranslator::from_window(int x, int y) const {
    return letterbox_.to_logical(
        {static_cast<float>(x) * pixels_per_point_, static_cast<float>(y) * pixels_per_point_});
}

PointerEvent InputTranslator::pointer(PointerEvent::Kind kind, Vec2 at, int button) {
    return track_.make(kind, at, button);
}

InputTranslator::Finger* InputTranslator::find_finger(SDL_TouchID touch, SDL_FingerID id) {
    for (auto& f : fingers_) {
        if (f.touch == touch && f.id == id) return &f;
    }
    return nullptr;
}

void InputTranslator::translate(const SDL_Event& e, std::vector<engine::InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse_button(e.button, out);
            break;
        case SDL_MOUSEMOTION:
            mouse_motion(e.motion, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            touch(e.tfinger, e.type, out);
            break;
        case SDL_KEYDOWN:
            key(e.key, out);
            break;
        case SDL_TEXTINPUT:
            out.push_back(engine::TextEvent{e.text.text});
            break;
        case SDL_QUIT:
            out.push_back(engine::CloseRequest{});
            break;
        default:
            break;
    }
}

void InputTranslator::mouse_button(const SDL_MouseButtonEvent& b,
                                   std::vector<engine::InputEvent>& out) {
    if (b.which == SDL_TOUCH_MOUSEID || b.button < 1 || b.button > 3) return;
    unsigned bit = 1u << b.button;
    Vec2 at = from_window(b.x, b.y);
    if (b.type == SDL_MOUSEBUTTONDOWN) {
        if (!letterbox_.contains(at)) return;
        buttons_ |= bit;
        out.push_back(pointer(PointerEvent::Kind::Press, at, b.button));
    } else {
        if (!(buttons_ & bit)) return;
        buttons_ &= ~bit;
        out.push_back(pointer(PointerEvent::Kind::Release, at, b.button));
    }
}

void InputTranslator::mouse_motion(const SDL_MouseMotionEvent& m,
                                   std::vector<engine::InputEvent>& out) {
    if (m.which == SDL_TOUCH_MOUSEID) return;
    Vec2 at = from_window(m.x, m.y);
    if (buttons_ == 0 && !letterbox_.contains(at)) return;
    int button = 1;
    for (int b = 1; b <= 3; ++b) {
        if (buttons_ & (1u << b)) {
            button = b;
            break;
        }
    }
    out.push_back(pointer(PointerEvent::Kind::Motion, at, button));
}

void InputTranslator::touch(const SDL_TouchFingerEvent& t, Uint32 type,
                            std::vector<engine::InputEvent>& out) {
    if (t.touchId == SDL_MOUSE_TOUCHID) return;
    Vec2 at = letterbox_.normalised_to_logical(t.x, t.y);
    Finger* f = find_finger(t.touchId, t.fingerId);
    if (type == SDL_FINGERDOWN) {
        if (f || !letterbox_.contains(at)) return;
        // The lowest free index, so the first finger down is 0 and a finger
        // keeps its index until it lifts.
        int index = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& g) { return g.index == index; })) {
            ++index;
        }
        fingers_.push_back(Finger{t.touchId, t.fingerId, index, at});
        out.push_back(TouchEvent{TouchEvent::Kind::Press, index, at, {}});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Press, at, 1));
        return;
    }
    if (!f) return;
    int index = f->index;
    Vec2 relative = at - f->last;
    f->last = at;
    if (type == SDL_FINGERMOTION) {
        out.push_back(TouchEvent{TouchEvent::Kind::Drag, index, at, relative});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Motion, at, 1));
    } else {
        std::erase_if(fingers_, [&](const Finger& g) { return g.index == index; });
        out.push_back(TouchEvent{TouchEvent::Kind::Release, index, at, relative});
        if (index == 0) out.push_back(pointer(PointerEvent::Kind::Release, at, 1));
    }
}

void InputTranslator::key(const SDL_KeyboardEvent& k, std::vector<engine::InputEvent>& out) {
    SDL_Scancode sc = k.keysym.scancode;
    if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) {
        // Held down, the back key would leave screen after screen.
        if (!k.repeat) out.push_back(engine::BackRequest{});
        return;
    }
    switch (k.keysym.sym) {
        case SDLK_BACKSPACE:
            out.push_back(KeyEvent{engine::Key::Backspace});
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            out.push_back(KeyEvent{engine::Key::Enter});
            break;
        default:
            break;
    }
}

}  // namespace sdl
