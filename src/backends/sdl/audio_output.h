#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio.h"
#include "engine/platform.h"

namespace sdl {

// The sound card, fed from the engine's mixer on SDL's audio thread. The
// device opens on the first sound (or on open()), not at start-up; where
// there is no device the game goes on silent, and does not try again.
class AudioOutput {
  public:
    static constexpr int kSampleRate = 48000;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // True when a device plays.
    bool open();
    bool is_open() const { return device_ != 0; }
    // The sound must outlive its play (the game keeps its sounds for the run).
    void play(const engine::Sound& sound, float gain);
    // Stops the device and lets its thread go; open() may start it again.
    void close();

  private:
    static void SDLCALL feed(void* self, Uint8* stream, int len);

    std::unique_ptr<engine::Mixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystem_ = false;
    bool failed_ = false;
};

}  // namespace sdl
