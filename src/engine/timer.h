#pragma once

#include <functional>

#include "engine/control.h"
#include "engine/node.h"

namespace engine {

// A one-shot or repeating timer of the screen, in game time.
class Timer : public Node {
  public:
    Timer(std::string name, double period, bool repeat, bool autostart);

    void start();
    void stop();
    bool running() const { return running_; }
    double period() const { return period_; }

    Signal<> on_timeout;

  protected:
    void ready() override;

  private:
    void arm();
    double period_;
    bool repeat_;
    bool autostart_;
    bool running_ = false;
    unsigned generation_ = 0;
};

// Moves a value from one number to another, linearly over a duration, then
// removes itself.
class Tween : public Node {
  public:
    Tween(double from, double to, double duration, std::function<void(double)> apply);
    bool wants_frames() const override { return true; }

  protected:
    void process(double dt) override;

  private:
    double from_;
    double to_;
    double duration_;
    double elapsed_ = 0;
    std::function<void(double)> apply_;
    bool done_ = false;
};

}  // namespace engine
