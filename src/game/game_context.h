#pragma once

namespace engine {
class App;
}

namespace game {

class Global;
class Catalogue;

// What every screen, popup and puzzle button reaches: the app, the run state
// and the catalogue. One per game, so that tests can run many games at once.
struct GameContext {
    engine::App& app;
    Global& global;
    Catalogue& catalogue;
};

}  // namespace game
