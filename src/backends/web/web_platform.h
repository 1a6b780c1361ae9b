#pragma once

#include <map>
#include <string>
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
    void play_clip(engine::Clip clip, float gain) override;

    // Lines printed since the last call.
    std::vector<std::string> take_console();

  private:
    std::vector<std::string> console_;
    std::map<engine::Clip, std::vector<float>> clips_;
};

}  // namespace web
