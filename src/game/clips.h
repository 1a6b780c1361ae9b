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

    // Later: the clips are named now and synthesised by make(), which the
    // page runs after its first frame rather than before it.
    enum class Making { Now, Later };

    explicit SoundBank(int sample_rate = SAMPLE_RATE, Making making = Making::Now);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The clip as its players hold it; its samples may still be to come.
    const engine::Sound& get(Clip clip) const { return sounds_[static_cast<std::size_t>(clip)]; }
    // Synthesises the clips once, in place, so that the references handed
    // out stay valid; whatever plays a clip calls it first.
    void make() const;
    bool made() const { return made_; }

  private:
    int rate_;
    // Filled in by make(), which a const bank may run: its clips are the
    // same whenever they are made.
    mutable bool made_ = false;
    mutable std::array<engine::Sound, CLIP_COUNT> sounds_;
};

}  // namespace game
