/*
 * Keeps sounds and speech in memory for a caller to ask about afterwards; the take_ methods hand
 * over what has gathered and leave their list empty.
 */
#include "backends/headless/headless_platform.h"

namespace headless {

void HeadlessPlatform::play_sound(const engine::Sound& sound, float gain) {
    ++plays_[sound.name];
    last_gain_ = gain;
}

bool HeadlessPlatform::speak(std::string_view text) {
    // Without a voice the text is not kept either.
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

int HeadlessPlatform::sounds_played(std::string_view name) const {
    // find() adds no entry for a name that was never played.
    auto it = plays_.find(name);
    return it == plays_.end() ? 0 : it->second;
}

}  // namespace headless
