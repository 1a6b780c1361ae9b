#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sound.h"

namespace engine {

// dB to linear amplitude: -80 dB is one ten-thousandth.
float db_to_gain(float db);

// A sound of a screen: a sound and a volume in dB. It counts its plays, so
// that a test can see a sound played at -80 dB as well as at +24 dB. The
// sound belongs to the caller and outlives the player.
class AudioPlayer : public Node {
  public:
    AudioPlayer(std::string name, const Sound& sound, std::string owner);

    float volume_db() const { return volume_db_; }
    void set_volume_db(float db) { volume_db_ = db; }
    void play();
    const Sound& sound() const { return *sound_; }
    const std::string& owner() const { return owner_; }
    int plays() const { return plays_; }
    void clear_plays() { plays_ = 0; }

    AudioPlayer* as_audio_player() override { return this; }

  private:
    const Sound* sound_;
    std::string owner_;
    float volume_db_ = 0;
    int plays_ = 0;
};

// Mixes the voices that play, at its own rate: a sound made at another rate
// is resampled on the fly. Gain can be large (+24 dB), so the sum goes
// through a soft limiter that keeps every sample within -1 .. 1. The sounds
// played must outlive their voices.
class Mixer {
  public:
    explicit Mixer(int sample_rate);
    void play(const Sound& sound, float gain);
    void mix(float* out, int frames);  // mono
    int sample_rate() const { return rate_; }
    std::size_t voices() const { return voices_.size(); }

  private:
    struct Voice {
        const std::vector<float>* samples;
        double at;    // position in the sound's own samples
        double step;  // the sound's samples per output sample
        float gain;
    };
    int rate_;
    std::vector<Voice> voices_;
};

}  // namespace engine
