#pragma once

#include <array>
#include <cstddef>

#include "engine/sound.h"

namespace game {

// The game's own sounds, synthesised in code: short, soft and unobtrusive.
enum class Clip { KeyClick, WordChime, Fanfare, Sparkle, ButtonClick, Exit, SoftClick };

inline constexpr std::size_t CLIP_COUNT = 7;

// The name a clip's sound carries ("KeyClick", ...).
const char* clip_name(Clip clip);

engine::Sound synthesise(Clip clip, int sample_rate);

// Every clip, made once for the whole run: the players and the platform hold
// references into it.
class SoundBank {
  public:
    // Every clip's tones lie below 3 kHz, so half the device's 48 kHz holds
    // them whole at half the memory; the mixer doubles it exactly.
    static constexpr int SAMPLE_RATE = 24000;

    explicit SoundBank(int sample_rate = SAMPLE_RATE);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    const engine::Sound& get(Clip clip) const { return sounds_[static_cast<std::size_t>(clip)]; }

  private:
    std::array<engine::Sound, CLIP_COUNT> sounds_;
};

}  // namespace game
