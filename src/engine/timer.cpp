/*
 * Builds a restartable timer from single waits, and a tween that applies its value each frame
 * until it frees itself.
 */
#include "engine/timer.h"

#include <algorithm>

#include "engine/app.h"

namespace engine {

Timer::Timer(std::string name, double period, bool repeat, bool autostart)
    : Node(std::move(name)), period_(period), repeat_(repeat), autostart_(autostart) {}

void Timer::ready() {
    if (autostart_) start();
}

void Timer::start() {
    running_ = true;
    ++generation_;
    arm();
}

void Timer::stop() {
    running_ = false;
    ++generation_;
}

void Timer::arm() {
    // A stop or restart leaves the pending wait queued but changes the generation, so that wait
    // does nothing when it runs.
    unsigned gen = generation_;
    wait(period_, [this, gen] {
        if (!running_ || gen != generation_) return;
        // The next wait or the stopped state is settled before the emit, so a handler's own stop()
        // or start() has the last word.
        if (repeat_) {
            arm();
        } else {
            running_ = false;
        }
        on_timeout.emit();
    });
}

Tween::Tween(double from, double to, double duration, std::function<void(double)> apply)
    : Node("Tween"), from_(from), to_(to), duration_(duration), apply_(std::move(apply)) {}

void Tween::process(double dt) {
    if (done_) return;
    elapsed_ += dt;
    // A player who asked the system for less motion gets the end at once.
    const bool still = app() && app()->reduced_motion();
    double k = duration_ <= 0 || still ? 1.0 : std::min(1.0, elapsed_ / duration_);
    apply_(from_ + (to_ - from_) * k);
    if (k >= 1.0) {
        done_ = true;
        queue_free();
    }
}

}  // namespace engine
