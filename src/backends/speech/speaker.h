#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "backends/speech/espeak_voice.h"
#include "engine/sound.h"

namespace speech {

// The words spoken in this run, each made once by the voice: a word tapped
// again plays at once, and every sound stays alive while the mixer may still
// be playing it.
class Speaker {
  public:
    // The sound of a word, or nothing where there is no voice. `now_ms` is
    // the clock of the caller, for letting go of words not heard for long.
    const engine::Sound* say(std::string_view form, std::uint64_t now_ms);
    bool has_voice() { return voice_.load(); }
    std::size_t kept() const { return words_.size(); }

  private:
    struct Kept {
        engine::Sound sound;
        std::uint64_t played_ms = 0;
    };
    void let_go_of_old(std::uint64_t now_ms);

    EspeakVoice voice_;
    std::map<std::string, Kept, std::less<>> words_;
};

}  // namespace speech
