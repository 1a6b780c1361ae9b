#include "game/clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A decaying sine with a soft attack: the building block of every clip.
// The phase turns and the envelope shrinks by one multiply a sample: a sin
// and an exp for every sample cost more than all the rest of the game's start.
void add_tone(std::vector<float>& out, int rate, float start_s, float freq, float length_s,
              float amp, float decay) {
    auto first = static_cast<std::size_t>(start_s * rate);
    auto n = static_cast<std::size_t>(length_s * rate);
    if (out.size() < first + n) out.resize(first + n, 0.f);
    const double step = static_cast<double>(kTau) * freq / rate;
    const double turn_cos = std::cos(step);
    const double turn_sin = std::sin(step);
    const double shrink = std::exp(-static_cast<double>(decay) / rate);
    double cos_phase = 1;
    double sin_phase = 0;
    double env = amp;
    for (std::size_t i = 0; i < n; ++i) {
        // std::min's value as it gives it, written out: the page's build
        // called it, out of line, for every sample of the start's clips.
        double ramp = static_cast<double>(i) * 400.0 / rate;
        double attack = ramp < 1.0 ? ramp : 1.0;
        out[first + i] += static_cast<float>(env * attack * sin_phase);
        double next_cos = cos_phase * turn_cos - sin_phase * turn_sin;
        sin_phase = sin_phase * turn_cos + cos_phase * turn_sin;
        cos_phase = next_cos;
        env *= shrink;
    }
}

}  // namespace

const char* clip_name(Clip clip) {
    switch (clip) {
        case Clip::KeyClick:
            return "KeyClick";
        case Clip::WordChime:
            return "WordChime";
        case Clip::Fanfare:
            return "Fanfare";
        case Clip::Sparkle:
            return "Sparkle";
        case Clip::ButtonClick:
            return "ButtonClick";
        case Clip::Exit:
            return "Exit";
        case Clip::SoftClick:
            return "SoftClick";
    }
    return "";
}

engine::Sound synthesise(Clip clip, int rate) {
    std::vector<float> s;
    switch (clip) {
        case Clip::KeyClick:
            // Quiet on purpose: the game plays it at +24 dB.
            add_tone(s, rate, 0, 1800, 0.03f, 0.02f, 160);
            add_tone(s, rate, 0, 900, 0.03f, 0.015f, 120);
            break;
        case Clip::WordChime:
            add_tone(s, rate, 0, 880, 0.25f, 0.25f, 12);
            add_tone(s, rate, 0.07f, 1318.5f, 0.3f, 0.22f, 10);
            break;
        case Clip::Fanfare:
            // Played at +10 dB.
            add_tone(s, rate, 0, 523.3f, 0.2f, 0.07f, 8);
            add_tone(s, rate, 0.12f, 659.3f, 0.2f, 0.07f, 8);
            add_tone(s, rate, 0.24f, 784.f, 0.2f, 0.07f, 8);
            add_tone(s, rate, 0.36f, 1046.5f, 0.6f, 0.08f, 4);
            break;
        case Clip::Sparkle:
            for (int i = 0; i < 5; ++i) {
                add_tone(s, rate, 0.04f * i, 1500.f + 300.f * i, 0.15f, 0.12f, 25);
            }
            break;
        case Clip::ButtonClick:
            add_tone(s, rate, 0, 1200, 0.05f, 0.2f, 90);
            break;
        case Clip::Exit:
            add_tone(s, rate, 0, 660, 0.12f, 0.2f, 20);
            add_tone(s, rate, 0.08f, 440, 0.2f, 0.2f, 15);
            break;
        case Clip::SoftClick:
            add_tone(s, rate, 0, 1000, 0.03f, 0.15f, 120);
            break;
    }
    return engine::Sound{clip_name(clip), std::move(s), rate};
}

SoundBank::SoundBank(int sample_rate, Making making) : rate_(sample_rate) {
    for (std::size_t i = 0; i < CLIP_COUNT; ++i) {
        sounds_[i] = engine::Sound{clip_name(static_cast<Clip>(i)), {}, sample_rate};
    }
    if (making == Making::Now) make();
}

void SoundBank::make() const {
    if (made_) return;
    made_ = true;
    for (std::size_t i = 0; i < CLIP_COUNT; ++i) {
        sounds_[i].samples = synthesise(static_cast<Clip>(i), rate_).samples;
    }
}

}  // namespace game
