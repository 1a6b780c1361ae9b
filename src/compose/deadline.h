#pragma once

#include <chrono>
#include <optional>

namespace compose {

// When an anytime search must hand back what it has; a default one never passes.
class Deadline {
  public:
    using Clock = std::chrono::steady_clock;

    Deadline() = default;
    explicit Deadline(Clock::duration budget) : end_(Clock::now() + budget) {}

    bool passed() const { return end_ && Clock::now() >= *end_; }

  private:
    std::optional<Clock::time_point> end_;
};

}  // namespace compose
