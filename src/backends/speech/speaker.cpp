#include "backends/speech/speaker.h"

#include <iterator>

namespace speech {

namespace {
// Past this many words the ones not heard for a minute are dropped; no word
// plays for anything like a minute, so none of them is still in the mixer.
constexpr std::size_t kKeep = 200;
constexpr std::uint64_t kQuietMs = 60'000;
}  // namespace

const engine::Sound* Speaker::say(std::string_view form, std::uint64_t now_ms) {
    if (auto it = words_.find(form); it != words_.end()) {
        it->second.played_ms = now_ms;
        return &it->second.sound;
    }
    auto sound = voice_.say(form);
    if (!sound) return nullptr;
    let_go_of_old(now_ms);
    auto [it, added] = words_.emplace(std::string(form), Kept{std::move(*sound), now_ms});
    return &it->second.sound;
}

void Speaker::let_go_of_old(std::uint64_t now_ms) {
    if (words_.size() < kKeep) return;
    for (auto it = words_.begin(); it != words_.end();) {
        it = now_ms - it->second.played_ms > kQuietMs ? words_.erase(it) : std::next(it);
    }
}

}  // namespace speech
