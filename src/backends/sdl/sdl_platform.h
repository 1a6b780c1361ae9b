#pragma once

#include <string>

#include "backends/sdl/audio_output.h"
#include "backends/speech/speaker.h"
#include "engine/platform.h"

namespace sdl {

class SdlPlatform : public engine::Platform {
  public:
    std::uint64_t ticks_ms() const override;
    engine::Date local_date() const override;
    // One line to standard output, flushed at once.
    void print_line(const std::string& line) override;
    void open_url(const std::string& url) override;
    void play_sound(const engine::Sound& sound, float gain) override;
    // Russian through eSpeak NG, loaded at the first word, into the mixer.
    bool speak(std::string_view text) override;

    // Opens the sound device now instead of at the first sound.
    bool start_audio() { return audio_.open(); }
    AudioOutput& audio() { return audio_; }

  private:
    AudioOutput audio_;
    speech::Speaker speaker_;
};

}  // namespace sdl
