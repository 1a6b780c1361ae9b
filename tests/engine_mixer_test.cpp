// The mixer plays any sound buffer at its own rate and never leaves full
// scale, however loud the voices.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

engine::Sound ramp(int rate, std::size_t n) {
    engine::Sound s{"ramp", std::vector<float>(n), rate};
    for (std::size_t i = 0; i < n; ++i)
        s.samples[i] = static_cast<float>(i) / static_cast<float>(n);
    return s;
}

TEST(Mixer, ASoundOfAnotherRateKeepsItsLengthInTime) {
    struct Case {
        int sound_rate;
        int frames_heard;
    };
    // 100 samples at each rate, into a 48 kHz mixer.
    for (Case c : {Case{48000, 100}, Case{24000, 200}, Case{96000, 50}}) {
        engine::Sound s = ramp(c.sound_rate, 100);
        engine::Mixer mixer(48000);
        mixer.play(s, 1);
        std::vector<float> out(400, 0.f);
        mixer.mix(out.data(), static_cast<int>(out.size()));
        EXPECT_EQ(mixer.voices(), 0u) << c.sound_rate;
        int last = -1;
        for (int i = 0; i < static_cast<int>(out.size()); ++i) {
            if (out[static_cast<std::size_t>(i)] != 0.f) last = i;
        }
        EXPECT_NEAR(last + 1, c.frames_heard, 1) << c.sound_rate;
        // Resampled in between, not stepped: half way through is half way up.
        EXPECT_NEAR(out[static_cast<std::size_t>(c.frames_heard / 2)], std::tanh(0.5f), 0.02f)
            << c.sound_rate;
    }
}

TEST(Mixer, LoudVoicesStayWithinFullScaleAndEmptySoundsAreIgnored) {
    engine::Sound full{"full", std::vector<float>(64, 1.f), 48000};
    engine::Sound empty{"empty", {}, 48000};
    engine::Mixer mixer(48000);
    for (int i = 0; i < 4; ++i)
        mixer.play(full, engine::db_to_gain(24));
    mixer.play(empty, 1);
    EXPECT_EQ(mixer.voices(), 4u);
    std::vector<float> out(64);
    mixer.mix(out.data(), 64);
    for (float v : out) {
        EXPECT_LE(std::abs(v), 1.f);
        EXPECT_GT(v, 0.99f);
    }
}

}  // namespace
