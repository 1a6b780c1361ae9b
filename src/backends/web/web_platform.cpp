/*
 * Forwards the engine's platform calls to the page, with strings as pointer and byte count.
 * Printed lines and accepted spoken texts also pile up here until a take call moves them out.
 */
#include "backends/web/web_platform.h"

#include <cmath>

#include "backends/web/web_js.h"

namespace web {

std::uint64_t WebPlatform::ticks_ms() const {
    // Fractions are dropped, so 16.9 ms reads as 16.
    return static_cast<std::uint64_t>(std::floor(cw_now_ms()));
}

engine::Date WebPlatform::local_date() const {
    // This date stands if the page writes nothing.
    int ymd[3] = {2020, 1, 1};
    cw_local_date(ymd);
    return {ymd[0], ymd[1], ymd[2]};
}

void WebPlatform::print_line(const std::string& line) {
    console_.push_back(line);
    cw_print(line.data(), static_cast<int>(line.size()));
}

std::vector<std::string> WebPlatform::take_console() {
    // The exchange leaves an empty list behind, so no line is handed out twice.
    return std::exchange(console_, {});
}

void WebPlatform::open_url(const std::string& url) {
    cw_open_url(url.data(), static_cast<int>(url.size()));
}

void WebPlatform::play_sound(const engine::Sound& sound, float gain) {
    cw_play_sound(&sound, sound.samples.data(), static_cast<int>(sound.samples.size()),
                  sound.sample_rate, gain);
}

bool WebPlatform::speak(std::string_view text) {
    // Listed only when a voice took it, as the runner does.
    if (!cw_speak(text.data(), static_cast<int>(text.size()))) return false;
    spoken_.emplace_back(text);
    return true;
}

std::vector<std::string> WebPlatform::take_spoken() {
    return std::exchange(spoken_, {});
}

}  // namespace web
