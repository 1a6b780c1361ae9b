#pragma once

#include <string>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/app.h"
#include "game/game.h"

namespace app {

// The state of the game as one JSON object on one line: the screen, the run
// state, the named controls, the board, sounds, console lines and files.
// Play counts and console lines are taken: the next dump shows only what came
// after. Bytes that are not UTF-8 (a file edited by hand) show replaced.
std::string make_dump(game::Game& game, headless::HeadlessPlatform& platform);
// The same, with the console lines and spoken texts given by the caller (the
// web build's).
std::string make_dump(game::Game& game, const std::vector<std::string>& console,
                      const std::vector<std::string>& spoken);

}  // namespace app
