#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sound.h"

namespace engine {

struct Date {
    int year = 2020;
    int month = 1;
    int day = 1;
    friend bool operator==(Date, Date) = default;
};

// The services a backend gives the engine: time, calendar, console, browser,
// the audio output and a voice. Everything else of the platform stays in the
// backend.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual std::uint64_t ticks_ms() const = 0;
    virtual Date local_date() const = 0;
    virtual void print_line(const std::string& line) = 0;
    virtual void open_url(const std::string& url) = 0;
    // gain is linear (1 = as made); the mixer protects against clipping. The
    // caller keeps the sound alive until the end of the run.
    virtual void play_sound(const Sound& sound, float gain) = 0;
    // Reads a text aloud in the app's language; false where this platform
    // has no voice for it.
    virtual bool speak(std::string_view /*text*/) { return false; }
};

}  // namespace engine
