#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/node.h"

namespace game {

struct SoundSpec {
    const char* name;
    engine::Clip clip;
    float on_db;
};

constexpr float OFF_DB = -80;

// The volume tables: each owner's sounds with their volume when sound is on.
// Off is -80 dB for every one of them: the switch never skips a sound.
inline constexpr SoundSpec CROSSWORD_SOUNDS[] = {
    {"ButtonClick", engine::Clip::ButtonClick, 0}, {"Exit", engine::Clip::Exit, 0},
    {"KeyPress", engine::Clip::KeyClick, 24},      {"UnclockHint", engine::Clip::Sparkle, 0},
    {"WordComplete", engine::Clip::WordChime, 0},  {"PuzzleComplete", engine::Clip::Fanfare, 10},
    {"Click", engine::Clip::SoftClick, 0},
};
inline constexpr SoundSpec HOME_SOUNDS[] = {
    {"ButtonClick", engine::Clip::ButtonClick, 24},
    {"Exit", engine::Clip::Exit, -1},
};
inline constexpr SoundSpec PUZZLE_BUTTON_SOUNDS[] = {
    {"ButtonClick", engine::Clip::ButtonClick, 0},
    {"Click", engine::Clip::SoftClick, 0},
};

// An owner's players, held together under the name "Sounds".
class Sounds : public engine::Node {
  public:
    Sounds(std::span<const SoundSpec> table, const std::string& owner);

    engine::AudioPlayer& get(std::string_view name) const;
    // The owner's table: the "on" volumes, or -80 dB for all.
    void apply(bool sound_on);

  private:
    std::span<const SoundSpec> table_;
    std::vector<engine::AudioPlayer*> players_;
};

}  // namespace game
