// The SDL platform's services: sound through SDL's disk driver (what the
// mixer sends to the card), silence where there is no card, the calendar
// and the data folder.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "backends/sdl/audio_output.h"
#include "backends/sdl/data_folder.h"
#include "backends/sdl/sdl_platform.h"
#include "engine/audio.h"
#include "game/clips.h"

namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running side by side apart. The audio variables
// are unset after each test because the environment lasts as long as the process and would reach
// later tests.
class TempDir : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("cw-sdl-platform-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove_all(dir);
    }
};

// Bytes past the last whole float are dropped by the division, and a file that cannot be opened
// gives an empty vector.
std::vector<float> read_floats(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

using AudioTest = TempDir;

TEST_F(AudioTest, LoudPlaysReachTheDeviceWithinFullScale) {
    fs::path file = dir / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        // The block ends the platform before the file is read. The bank is declared first, so it
        // is destroyed last and outlives the platform playing its clips.
        game::SoundBank bank;
        sdl::SdlPlatform platform;
        float loud = engine::db_to_gain(24);
        // Several voices at once, the loudest way the game plays them.
        platform.play_sound(bank.get(game::Clip::WordChime), loud);
        ASSERT_TRUE(platform.audio().is_open());
        platform.play_sound(bank.get(game::Clip::KeyClick), loud);
        platform.play_sound(bank.get(game::Clip::Fanfare), loud);
        platform.play_sound(bank.get(game::Clip::KeyClick), loud);
        SDL_Delay(600);
    }
    std::vector<float> samples = read_floats(file);
    ASSERT_GT(samples.size(), 48000u / 4) << "a quarter second at least";
    float peak = 0;
    for (float s : samples) {
        // Needed before the maximum: std::max would keep the old peak when compared with a NaN and
        // hide it.
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 1.0f);
    // Silence would pass the upper bound alone.
    EXPECT_GT(peak, 0.5f);
}

TEST_F(AudioTest, NoDeviceMeansSilenceAndNoSecondTry) {
    // An unknown driver name makes opening fail even on a machine with a sound card.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    game::SoundBank bank;
    sdl::AudioOutput out;
    EXPECT_FALSE(out.open());
    out.play(bank.get(game::Clip::ButtonClick), 1);
    // A driver that appears later is not tried: the game stays silent
    // rather than stalling on every sound.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "never.raw").c_str(), 1);
    out.play(bank.get(game::Clip::ButtonClick), 1);
    EXPECT_FALSE(out.is_open());
    EXPECT_FALSE(fs::exists(dir / "never.raw"));
}

TEST(SdlPlatform, TellsTheLocalDateAndCountsTicks) {
    sdl::SdlPlatform platform;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    engine::Date d = platform.local_date();
    // Checked twice around midnight.
    engine::Date expected{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // The clock was read before the platform was asked, so if midnight fell between, the second
    // reading matches. A wrong date differs from both and still fails.
    if (!(d == expected)) {
        now = std::time(nullptr);
        localtime_r(&now, &local);
        expected = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    }
    EXPECT_EQ(d, expected);
    std::uint64_t t0 = platform.ticks_ms();
    SDL_Delay(20);
    EXPECT_GE(platform.ticks_ms() - t0, 19u);
}

using DataFolder = TempDir;

TEST_F(DataFolder, FollowsXdgDataHomeAndExists) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, since setenv may invalidate the pointer from getenv. The old value is put back
    // before the assertions, as a failing ASSERT leaves the test at once.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    fs::path folder = sdl::data_folder("crossword");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::is_directory(folder));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(fs::canonical(folder).parent_path(), fs::canonical(dir));
}

}  // namespace
