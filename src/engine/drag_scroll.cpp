/*
 * Turns pointer events into a scroll offset kept between 0 and the content's overhang. A press
 * records the finger's place and the offset, motion past the slop moves the offset against the
 * finger, and release either hands on a tap or sets a velocity. `process` then spends that
 * velocity frame by frame until it dies out or the list hits an end.
 */
#include "engine/drag_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace engine {

namespace {
// A flick slows to a stop in about half a second.
constexpr float kFriction = 6;
}  // namespace

DragScroll::DragScroll(std::string name, Vec2 size) : Control(std::move(name), size) {}

float DragScroll::max_scroll() const {
    // Content shorter than the view gives 0, which also keeps the clamp's bounds in order.
    return std::max(0.f, content_height() - size().y);
}

void DragScroll::set_scroll(float y) {
    scroll_ = std::clamp(y, 0.f, max_scroll());
}

float DragScroll::scroll_to_show(float top, float bottom) const {
    float to = scroll_;
    // With a view 100 high at offset 50, a span 120 to 180 ends below 150, so the offset becomes
    // 80.
    if (bottom - top > size().y || top < to) {
        to = top;
    } else if (bottom > to + size().y) {
        to = bottom - size().y;
    }
    return std::clamp(to, 0.f, max_scroll());
}

bool DragScroll::shows(float top, float bottom) const {
    return top >= scroll_ && bottom <= scroll_ + size().y;
}

bool DragScroll::gui_input(const PointerEvent& e) {
    using Kind = PointerEvent::Kind;
    // Without an app every time is 0, so a release finds no elapsed time and starts no flick.
    const std::uint64_t now = app() ? app()->platform().ticks_ms() : 0;
    switch (e.kind) {
        case Kind::Press:
            if (e.button != 1) return true;
            down_ = true;
            dragged_ = false;
            velocity_ = 0;
            press_at_ = e.position;
            press_scroll_ = scroll_;
            samples_ = {{now, e.position.y}};
            return true;
        case Kind::Motion:
            if (!down_) return false;
            if (std::abs(e.position.y - press_at_.y) > TAP_SLOP ||
                std::abs(e.position.x - press_at_.x) > TAP_SLOP) {
                dragged_ = true;
            }
            // Measured from the press, not the last move, so clamping at an end adds up no error.
            if (dragged_) set_scroll(press_scroll_ - (e.position.y - press_at_.y));
            samples_.push_back({now, e.position.y});
            if (samples_.size() > 16) samples_.erase(samples_.begin());
            return true;
        case Kind::Release: {
            if (!down_) return false;
            down_ = false;
            if (!dragged_) {
                tapped(e.position);
                return true;
            }
            // The flick carries on at the speed of the last tenth of a
            // second; with reduced motion the list stops where it is left.
            if (app() && app()->reduced_motion()) return true;
            // The press left a sample, so the list is never empty here.
            const Sample* from = &samples_.back();
            for (auto it = samples_.rbegin(); it != samples_.rend(); ++it) {
                if (now - it->ms > 100) break;
                from = &*it;
            }
            float dt = static_cast<float>(now - from->ms) / 1000.f;
            if (dt > 0) velocity_ = -(e.position.y - from->y) / dt;
            return true;
        }
    }
    return false;
}

void DragScroll::process(double dt) {
    if (velocity_ == 0) return;
    float before = scroll_;
    set_scroll(scroll_ + velocity_ * static_cast<float>(dt));
    velocity_ *= std::exp(-kFriction * static_cast<float>(dt));
    // Decay alone only nears zero, and `wants_frames` asks for frames until it is exactly 0.
    if (std::abs(velocity_) < 20 || scroll_ == before) velocity_ = 0;
}

}  // namespace engine
