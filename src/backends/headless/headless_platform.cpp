#include "backends/headless/headless_platform.h"

namespace headless {

void HeadlessPlatform::play_clip(engine::Clip clip, float gain) {
    ++clips_[clip];
    last_gain_ = gain;
}

bool HeadlessPlatform::speak(std::string_view text) {
    if (!voice_) return false;
    spoken_.emplace_back(text);
    return true;
}

std::vector<std::string> HeadlessPlatform::take_spoken() {
    std::vector<std::string> out;
    out.swap(spoken_);
    return out;
}

std::vector<std::string> HeadlessPlatform::take_console() {
    std::vector<std::string> out;
    out.swap(console_);
    return out;
}

int HeadlessPlatform::clips_played(engine::Clip clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0 : it->second;
}

}  // namespace headless
