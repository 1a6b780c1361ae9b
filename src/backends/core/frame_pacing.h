#pragma once

#include <algorithm>

#include "engine/app.h"

namespace core {

// The frames of a wake after `elapsed` seconds asleep. Game time follows real
// time through the sleep, but in a frame of its own that comes before the
// input and before the wait falls due: what the input or the wait starts
// then runs its first frame with a frame's time, not with the whole sleep.
// `send_input` hands the input that woke the loop to the app.
template <class SendInput>
void run_wake_frames(engine::App& app, double elapsed, double frame, SendInput&& send_input) {
    elapsed = std::max(0.0, elapsed);
    double lead = std::min(elapsed, frame);
    double catch_up = elapsed - lead;
    double due = app.next_wait_due();
    if (due >= 0) catch_up = std::min(catch_up, std::max(0.0, due - app.time() - 1e-3));
    if (catch_up > 0) app.frame(catch_up);
    send_input();
    app.frame(lead);
}

}  // namespace core
