#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace headless {

// A platform with no window: the clock and the date are set by the caller,
// console lines and opened addresses are kept for the caller to read.
class HeadlessPlatform : public engine::Platform {
  public:
    std::uint64_t ticks_ms() const override { return ticks_; }
    engine::Date local_date() const override { return date_; }
    void print_line(const std::string& line) override { console_.push_back(line); }
    void open_url(const std::string& url) override { urls_.push_back(url); }
    void play_sound(const engine::Sound& sound, float gain) override;
    // Keeps what it was asked to say; with no voice it says nothing.
    bool speak(std::string_view text) override;
    void set_voice(bool available) { voice_ = available; }
    // Texts spoken since the last call.
    std::vector<std::string> take_spoken();

    void set_ticks_ms(std::uint64_t t) { ticks_ = t; }
    void set_date(engine::Date d) { date_ = d; }
    // Lines printed since the last call.
    std::vector<std::string> take_console();
    const std::vector<std::string>& urls() const { return urls_; }
    // Plays of the sounds of that name.
    int sounds_played(std::string_view name) const;
    float last_gain() const { return last_gain_; }

  private:
    std::uint64_t ticks_ = 0;
    engine::Date date_{2026, 1, 1};
    std::vector<std::string> console_;
    std::vector<std::string> urls_;
    std::map<std::string, int, std::less<>> plays_;
    float last_gain_ = 0;
    bool voice_ = true;
    std::vector<std::string> spoken_;
};

}  // namespace headless
