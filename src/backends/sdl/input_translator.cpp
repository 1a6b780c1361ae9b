/*
 * Sorts SDL events by type and turns them into pointer, key, text and close events for the engine.
 * Mouse and touch handlers fill a RawPointer with a place in logical units and feed it to the
 * shared gesture tracker along with the output vector; keys, text and quit are appended to that
 * vector directly. Positions go through the stored letterbox, so set_geometry() has to run before
 * pointer events come in and again after each change of size.
 */
#include "backends/sdl/input_translator.h"

namespace sdl {

using engine::KeyEvent;
using engine::Vec2;
using Raw = core::RawPointer::Kind;

void InputTranslator::set_geometry(const core::Letterbox& lb, float pixels_per_point) {
    letterbox_ = lb;
    gestures_.set_picture(lb.logical);
    // A ratio of zero or less counts as 1; zero would put every mouse position at the window's
    // origin.
    pixels_per_point_ = pixels_per_point > 0 ? pixels_per_point : 1;
}

// Scales to output pixels first, as the letterbox works in those: at a ratio of 2, window (100,
// 50) becomes pixel (200, 100).
Vec2 InputTranslator::from_window(int x, int y) const {
    return letterbox_.to_logical(
        {static_cast<float>(x) * pixels_per_point_, static_cast<float>(y) * pixels_per_point_});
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
    if (b.which == SDL_TOUCH_MOUSEID) return;
    core::RawPointer p;
    p.kind = b.type == SDL_MOUSEBUTTONDOWN ? Raw::Down : Raw::Up;
    p.button = b.button;
    p.at = from_window(b.x, b.y);
    gestures_.feed(p, out);
}

void InputTranslator::mouse_motion(const SDL_MouseMotionEvent& m,
                                   std::vector<engine::InputEvent>& out) {
    if (m.which == SDL_TOUCH_MOUSEID) return;
    core::RawPointer p;
    p.kind = Raw::Move;
    p.at = from_window(m.x, m.y);
    gestures_.feed(p, out);
}

void InputTranslator::touch(const SDL_TouchFingerEvent& t, Uint32 type,
                            std::vector<engine::InputEvent>& out) {
    if (t.touchId == SDL_MOUSE_TOUCHID) return;
    core::RawPointer p;
    p.kind = type == SDL_FINGERDOWN ? Raw::Down : type == SDL_FINGERUP ? Raw::Up : Raw::Move;
    p.mouse = false;
    p.device = t.touchId;
    p.id = t.fingerId;
    // Finger positions come as fractions of the window, 0 to 1, so pixels_per_point_ plays no part
    // here.
    p.at = letterbox_.normalised_to_logical(t.x, t.y);
    gestures_.feed(p, out);
}

void InputTranslator::key(const SDL_KeyboardEvent& k, std::vector<engine::InputEvent>& out) {
    // Back is matched by scancode, whatever the keyboard layout; the keys below go by keycode.
    SDL_Scancode sc = k.keysym.scancode;
    if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) {
        // Held down, the back key would leave screen after screen.
        if (!k.repeat) out.push_back(engine::BackRequest{});
        return;
    }
    // Repeats pass here, so a held Backspace gives an event for each one.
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
