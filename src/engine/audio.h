#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/platform.h"

namespace engine {

// dB to linear amplitude: -80 dB is one ten-thousandth.
float db_to_gain(float db);

// A sound of a screen: a clip and a volume in dB. It counts its plays, so
// that a test can see a sound played at -80 dB as well as at +24 dB.
class AudioPlayer : public Node {
  public:
    AudioPlayer(std::string name, Clip clip, std::string owner);

    float volume_db() const { return volume_db_; }
    void set_volume_db(float db) { volume_db_ = db; }
    void play();
    Clip clip() const { return clip_; }
    const std::string& owner() const { return owner_; }
    int plays() const { return plays_; }
    void clear_plays() { plays_ = 0; }

  private:
    Clip clip_;
    std::string owner_;
    float volume_db_ = 0;
    int plays_ = 0;
};

// The clips, synthesised in code: short, soft and unobtrusive.
std::vector<float> synthesise(Clip clip, int sample_rate);

// Mixes the voices that play; gain can be large (+24 dB), so the sum goes
// through a soft limiter that keeps every sample within -1 .. 1.
class Mixer {
  public:
    explicit Mixer(int sample_rate);
    void play(Clip clip, float gain);
    void mix(float* out, int frames);  // mono
    int sample_rate() const { return rate_; }
    std::size_t voices() const { return voices_.size(); }

  private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t at;
        float gain;
    };
    int rate_;
    std::vector<std::vector<float>> clips_;
    std::vector<Voice> voices_;
};

}  // namespace engine
