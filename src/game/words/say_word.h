#pragma once

#include <string>
#include <string_view>

namespace engine {
class App;
}

namespace game {

class Global;

enum class Spoken { Yes, SoundOff, NoVoice };

// Reads a word aloud as the learner sees it, if the sound switch is on and
// the platform has a Russian voice.
Spoken say_word(engine::App& app, const Global& global, std::string_view form);

// The one line a screen shows when a tapped word could not be heard; empty
// when it was.
std::string spoken_note(Spoken result);

}  // namespace game
