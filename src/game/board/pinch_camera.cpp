/*
 * Turns touches into a view position and zoom, and hands them to the app's camera through apply.
 * unhandled_touch keeps the fingers that are down in events, whose count chooses between pan and
 * pinch. process eases the view back to the target once events is empty.
 */
#include "game/board/pinch_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "game/board/puzzle.h"

namespace game {

PinchCamera::PinchCamera(const Puzzle* holder) : Node("PinchCamera"), holder_(holder) {}

void PinchCamera::process(double) {
    if (target && target_return_enabled && events.empty()) {
        // With less motion asked for, the view is home at once.
        const bool still = app() && app()->reduced_motion();
        // Each frame covers a fixed share of the distance left: at 0.02, 100 units become 98, then
        // 96.04.
        position = still ? target->position()
                         : position + (target->position() - position) * target_return_rate;
        // Close enough to stand still, so that an idle screen can sleep.
        if ((target->position() - position).length() < 0.01f) position = target->position();
    }
    apply();
}

void PinchCamera::apply() const {
    if (!app()) return;
    app()->camera().position = position;
    app()->camera().zoom = zoom;
}

// The exact comparison can turn false because process sets the position equal to the target once
// it is near.
bool PinchCamera::wants_frames() const {
    return target && target_return_enabled && events.empty() && !(position == target->position());
}

void PinchCamera::unhandled_touch(const engine::TouchEvent& e) {
    if (holder_ && holder_->get_fixed_state()) return;
    using Kind = engine::TouchEvent::Kind;
    if (e.kind == Kind::Press) {
        events[e.index] = e;
        if (holder_ && holder_->area().hit(e.position)) board_fingers_.insert(e.index);
        return;
    }
    if (e.kind == Kind::Release) {
        events.erase(e.index);
        board_fingers_.erase(e.index);
        return;
    }
    events[e.index] = e;
    if (events.size() == 1) {
        if (holder_ && (holder_->dragging() || board_fingers_.count(e.index) > 0)) return;
        engine::Vec2 motion = app() ? app()->camera().motion_to_area(e.relative) : e.relative;
        // The view moves against the finger, so the board appears to follow it.
        position = position - motion * zoom;
    } else if (events.size() == 2) {
        auto it = events.begin();
        engine::Vec2 a = it->second.position;
        engine::Vec2 b = std::next(it)->second.position;
        float distance = (a - b).length();
        // Measured from the last step taken, so a slow pinch adds up: from 200, a distance of 209
        // does nothing, while 211 multiplies the zoom by 0.95 and becomes the new mark.
        if (std::abs(distance - last_drag_distance) > zoom_sensitivity) {
            float factor = distance < last_drag_distance ? 1 + zoom_speed : 1 - zoom_speed;
            zoom = std::clamp(zoom * factor, min_zoom, max_zoom);
            last_drag_distance = distance;
        }
    }
    apply();
}

}  // namespace game
