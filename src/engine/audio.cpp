#include "engine/audio.h"

#include <cmath>

#include "engine/app.h"

namespace engine {

float db_to_gain(float db) {
    return std::pow(10.f, db / 20.f);
}

AudioPlayer::AudioPlayer(std::string name, const Sound& sound, std::string owner)
    : Node(std::move(name)), sound_(&sound), owner_(std::move(owner)) {}

void AudioPlayer::play() {
    ++plays_;
    if (app()) app()->platform().play_sound(*sound_, db_to_gain(volume_db_));
}

Mixer::Mixer(int sample_rate) : rate_(sample_rate) {}

void Mixer::play(const Sound& sound, float gain) {
    if (sound.samples.empty() || sound.sample_rate <= 0) return;
    double step = static_cast<double>(sound.sample_rate) / rate_;
    voices_.push_back(Voice{&sound.samples, 0.0, step, gain});
}

namespace {
// Linear interpolation between the two samples around a position; exact
// when the rates agree, since the position is then always whole.
float sample_at(const std::vector<float>& s, double at) {
    auto i = static_cast<std::size_t>(at);
    float frac = static_cast<float>(at - static_cast<double>(i));
    float a = s[i];
    float b = i + 1 < s.size() ? s[i + 1] : 0.f;
    return a + (b - a) * frac;
}
}  // namespace

void Mixer::mix(float* out, int frames) {
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        for (auto& v : voices_) {
            if (v.at < static_cast<double>(v.samples->size())) {
                sum += sample_at(*v.samples, v.at) * v.gain;
                v.at += v.step;
            }
        }
        // Soft limiter: transparent for quiet sums, never past full scale.
        out[i] = std::tanh(sum);
    }
    std::erase_if(voices_,
                  [](const Voice& v) { return v.at >= static_cast<double>(v.samples->size()); });
}

}  // namespace engine
