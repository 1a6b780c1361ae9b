// A word spoken on the desktop reaches the sound device through the mixer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/sdl/sdl_platform.h"

namespace {

namespace fs = std::filesystem;

TEST(SdlSpeech, ASpokenWordIsHeardOnTheDevice) {
    fs::path file = fs::temp_directory_path() / ("cw-sdl-speech-" + std::to_string(::getpid()));
    // SDL picks its audio driver from the environment when audio starts, so both variables are set
    // before the platform exists. The disk driver writes the mixed samples to the file instead of
    // a sound card.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        sdl::SdlPlatform platform;
        ASSERT_TRUE(platform.speak("молоко́")) << "no Russian voice";
        EXPECT_TRUE(platform.audio().is_open());
        // Playback runs in real time off this thread, so the wait lets part of the word get
        // written before the platform goes out of scope.
        SDL_Delay(700);
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    fs::remove(file);
    // The raw bytes are taken as float samples, and the division drops an incomplete last one.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // An empty file leaves the peak at 0 and fails here too.
    EXPECT_GT(peak, 0.1f) << samples.size() << " samples, all near silence";
    EXPECT_LE(peak, 1.f);
}

}  // namespace
