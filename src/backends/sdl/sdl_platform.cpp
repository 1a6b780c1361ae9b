/*
 * Answers the engine's platform calls through SDL, the C library and one audio output, which plays
 * both the engine's sounds and spoken text.
 */
#include "backends/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

namespace sdl {

std::uint64_t SdlPlatform::ticks_ms() const {
    return SDL_GetTicks64();
}

engine::Date SdlPlatform::local_date() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 give January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SdlPlatform::print_line(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void SdlPlatform::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        std::fprintf(stderr, "Cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

void SdlPlatform::play_sound(const engine::Sound& sound, float gain) {
    audio_.play(sound, gain);
}

bool SdlPlatform::speak(std::string_view text) {
    const engine::Sound* sound = speaker_.say(text, ticks_ms());
    // With no sound to play, the caller gets false and audio_ is left alone.
    if (!sound) return false;
    audio_.play(*sound, 1.f);
    return true;
}

}  // namespace sdl
