#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace web {

// The browser's services: performance.now(), the local date, the console,
// new tabs, WebAudio and speechSynthesis.
class WebPlatform : public engine::Platform {
  public:
    std::uint64_t ticks_ms() const override;
    engine::Date local_date() const override;
    // To the browser's console, and kept for the test hook's dump.
    void print_line(const std::string& line) override;
    void open_url(const std::string& url) override;
    // Each sound becomes one AudioBuffer at its first play; the game keeps
    // its sounds for the whole run, so the address names it.
    void play_sound(const engine::Sound& sound, float gain) override;
    // Through speechSynthesis, with a Russian voice; false without one.
    bool speak(std::string_view text) override;

    // Lines printed and texts spoken since the last call, for the dump.
    std::vector<std::string> take_console();
    std::vector<std::string> take_spoken();

  private:
    std::vector<std::string> console_;
    std::vector<std::string> spoken_;
};

}  // namespace web
