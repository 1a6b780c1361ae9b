#pragma once

#include <cstdint>
#include <random>

namespace compose {

// Small deterministic helpers: the standard distributions differ between
// standard libraries, and a seed should give the same grid everywhere.
class Random {
  public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<unsigned>(n)); }
    double unit() { return static_cast<double>(engine_()) / 4294967296.0; }

  private:
    std::mt19937 engine_;
};

}  // namespace compose
