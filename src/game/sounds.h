#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/node.h"
#include "game/clips.h"

namespace game {

struct SoundSpec {
    const char* name;
    Clip clip;
    float on_db;
};

constexpr float OFF_DB = -80;

// The volume tables: each owner's sounds with their volume when sound is on.
// Off is -80 dB for every one of them: the switch never skips a sound.
inline constexpr SoundSpec CROSSWORD_SOUNDS[] = {
    {"ButtonClick", Clip::ButtonClick, 0}, {"Exit", Clip::Exit, 0},
    {"KeyPress", Clip::KeyClick, 24},      {"UnclockHint", Clip::Sparkle, 0},
    {"WordComplete", Clip::WordChime, 0},  {"PuzzleComplete", Clip::Fanfare, 10},
    {"Click", Clip::SoftClick, 0},
};
inline constexpr SoundSpec HOME_SOUNDS[] = {
    {"ButtonClick", Clip::ButtonClick, 24},
    {"Exit", Clip::Exit, -1},
};
inline constexpr SoundSpec PUZZLE_BUTTON_SOUNDS[] = {
    {"ButtonClick", Clip::ButtonClick, 0},
    {"Click", Clip::SoftClick, 0},
};

// An owner's players, held together under the name "Sounds".
class Sounds : public engine::Node {
  public:
    Sounds(std::span<const SoundSpec> table, const std::string& owner, const SoundBank& bank);

    engine::AudioPlayer& get(std::string_view name) const;
    // The owner's table: the "on" volumes, or -80 dB for all.
    void apply(bool sound_on);

  private:
    std::span<const SoundSpec> table_;
    std::vector<engine::AudioPlayer*> players_;
};

}  // namespace game
