#pragma once

namespace engine {
class App;
}

namespace ads {
struct Settings;
}

namespace game {

class Global;
class Catalogue;
struct GameSettings;
class SoundBank;
class LexiconSource;

// What every screen, popup and puzzle button reaches: the app, the run state,
// the catalogue and the advertising settings. One per game, so that tests can run many games at
// once.
struct GameContext {
    engine::App& app;
    Global& global;
    Catalogue& catalogue;
    const ads::Settings& ad_settings;
    const GameSettings& settings;
    // The game's sounds, made once for the whole run.
    const SoundBank& sounds;
    // The word lists, for the words that practice brings in new.
    LexiconSource& lexicon;
};

}  // namespace game
