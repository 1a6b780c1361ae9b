#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app.h"

namespace engine {

float db_to_gain(float db) {
    return std::pow(10.f, db / 20.f);
}

AudioPlayer::AudioPlayer(std::string name, Clip clip, std::string owner)
    : Node(std::move(name)), clip_(clip), owner_(std::move(owner)) {}

void AudioPlayer::play() {
    ++plays_;
    if (app()) app()->platform().play_clip(clip_, db_to_gain(volume_db_));
}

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

std::vector<float> synthesise(Clip clip, int rate) {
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
    return s;
}

Mixer::Mixer(int sample_rate) : rate_(sample_rate) {
    for (Clip c : {Clip::KeyClick, Clip::WordChime, Clip::Fanfare, Clip::Sparkle, Clip::ButtonClick,
                   Clip::Exit, Clip::SoftClick}) {
        clips_.push_back(synthesise(c, rate_));
    }
}

void Mixer::play(Clip clip, float gain) {
    voices_.push_back(Voice{&clips_[static_cast<std::size_t>(clip)], 0, gain});
}

void Mixer::mix(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        for (auto& v : voices_) {
            if (v.at < v.samples->size()) sum += (*v.samples)[v.at++] * v.gain;
        }
        // Soft limiter: transparent for quiet sums, never past full scale.
        out[i] = std::tanh(sum);
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
}

}  // namespace engine
