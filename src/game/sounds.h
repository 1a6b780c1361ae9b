#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/node.h"
#include "game/clips.h"

namespace game {

// The sounds by their part in the game; one clip may serve several.
enum class SoundId {
    ButtonClick,
    Exit,
    KeyPress,
    UnclockHint,
    WordComplete,
    PuzzleComplete,
    Click
};

// The player's name, as the dump reports it.
constexpr const char* sound_name(SoundId id) {
    switch (id) {
        case SoundId::ButtonClick:
            return "ButtonClick";
        case SoundId::Exit:
            return "Exit";
        case SoundId::KeyPress:
            return "KeyPress";
        case SoundId::UnclockHint:
            return "UnclockHint";
        case SoundId::WordComplete:
            return "WordComplete";
        case SoundId::PuzzleComplete:
            return "PuzzleComplete";
        case SoundId::Click:
            return "Click";
    }
    return "";
}

struct SoundSpec {
    SoundId id;
    Clip clip;
    float on_db;
};

constexpr float OFF_DB = -80;

// The volume tables: each owner's sounds with their volume when sound is on.
// Off is -80 dB for every one of them: the switch never skips a sound.
inline constexpr SoundSpec CROSSWORD_SOUNDS[] = {
    {SoundId::ButtonClick, Clip::ButtonClick, 0}, {SoundId::Exit, Clip::Exit, 0},
    {SoundId::KeyPress, Clip::KeyClick, 24},      {SoundId::UnclockHint, Clip::Sparkle, 0},
    {SoundId::WordComplete, Clip::WordChime, 0},  {SoundId::PuzzleComplete, Clip::Fanfare, 10},
    {SoundId::Click, Clip::SoftClick, 0},
};
inline constexpr SoundSpec HOME_SOUNDS[] = {
    {SoundId::ButtonClick, Clip::ButtonClick, 24},
    {SoundId::Exit, Clip::Exit, -1},
};
inline constexpr SoundSpec PUZZLE_BUTTON_SOUNDS[] = {
    {SoundId::ButtonClick, Clip::ButtonClick, 0},
    {SoundId::Click, Clip::SoftClick, 0},
};

// An owner's players, held together under the name "Sounds".
class Sounds : public engine::Node {
  public:
    Sounds(std::span<const SoundSpec> table, const std::string& owner, const SoundBank& bank);

    // The player, its clip made by then: every sound goes out through here.
    engine::AudioPlayer& get(SoundId id) const;
    // The owner's table: the "on" volumes, or -80 dB for all.
    void apply(bool sound_on);

  private:
    std::span<const SoundSpec> table_;
    const SoundBank& bank_;
    std::vector<engine::AudioPlayer*> players_;
};

}  // namespace game
