#include "game/clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// A decaying sine with a soft attack: the building block of every clip.
void add_tone(std::vector<float>& out, int rate, float start_s, float freq, float length_s,
              float amp, float decay) {
    auto first = static_cast<std::size_t>(start_s * rate);
    auto n = static_cast<std::size_t>(length_s * rate);
    if (out.size() < first + n) out.resize(first + n, 0.f);
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        float attack = std::min(1.f, t * 400.f);
        float env = attack * std::exp(-decay * t);
        out[first + i] += amp * env * std::sin(kTau * freq * t);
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

SoundBank::SoundBank(int sample_rate) {
    for (std::size_t i = 0; i < CLIP_COUNT; ++i) {
        sounds_[i] = synthesise(static_cast<Clip>(i), sample_rate);
    }
}

}  // namespace game
