#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.h"
#include "engine/app.h"
#include "game/game.h"

namespace app {

// The state of the game as one JSON object: the screen, the run state, the
// named controls, the board, sounds, console lines and files. Play counts and
// console lines are taken: the next dump shows only what came after.
nlohmann::json make_dump(game::Game& game, headless::HeadlessPlatform& platform);
// The same, with the console lines and spoken texts given by the caller (the
// web build's).
nlohmann::json make_dump(game::Game& game, const std::vector<std::string>& console,
                         const std::vector<std::string>& spoken);

// A float as the shortest decimal that reads back as the same float, so that
// 0.512f shows as 0.512.
nlohmann::json number(float v);

}  // namespace app
