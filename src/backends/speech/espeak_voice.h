#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound.h"

namespace speech {

// Russian speech made by eSpeak NG inside the process, on the caller's
// thread, as samples for our own mixer (eSpeak never opens a sound device
// here). The voice loads on the first word, not at start-up, and stays
// loaded for the rest of the process (eSpeak cannot be started twice).
class EspeakVoice {
  public:
    EspeakVoice() = default;
    EspeakVoice(const EspeakVoice&) = delete;
    EspeakVoice& operator=(const EspeakVoice&) = delete;

    // Loads the voice if it has not been; false where there is no Russian
    // voice (it is not tried again).
    bool load();
    bool loaded() const { return rate_ > 0; }

    // The word as heard, stress marks of the learner's form obeyed; nothing
    // when there is no voice. Leading silence is cut, so that the word
    // starts with the first sample.
    std::optional<engine::Sound> say(std::string_view form);

    // eSpeak's phonemes for a plain text, as its own dictionary reads it.
    std::string phonemes(std::string_view text);

  private:
    int rate_ = 0;
    bool failed_ = false;
    std::vector<float> buffer_;
};

}  // namespace speech
