#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound as the engine plays it: mono samples in -1 .. 1 at their own rate.
// The name is for the one who listens in (a test, the web console), not for
// the mixer. Whoever plays a sound keeps it alive for as long as it may play.
struct Sound {
    std::string name;
    std::vector<float> samples;
    int sample_rate = 44100;
};

}  // namespace engine
