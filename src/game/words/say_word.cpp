/*
 * Speaks a form through the platform once the sound switch allows it, and turns the outcome into a
 * line of text, so a caller can explain why a tap stayed silent.
 */
#include "game/words/say_word.h"

#include "engine/app.h"
#include "game/global.h"

namespace game {

Spoken say_word(engine::App& app, const Global& global, std::string_view form) {
    if (!global.get_sound()) return Spoken::SoundOff;
    return app.platform().speak(form) ? Spoken::Yes : Spoken::NoVoice;
}

std::string spoken_note(Spoken result) {
    switch (result) {
        case Spoken::Yes:
            return {};
        case Spoken::SoundOff:
            return "Sound is off: turn it on to hear the words.";
        case Spoken::NoVoice:
            return "No Russian voice on this device.";
    }
    return {};
}

}  // namespace game
