#pragma once

#include <string>

namespace game {

// Settings of the game itself, not of the player: they ship with the build.
struct GameSettings {
    // Where the menu's rate button sends the player.
    std::string store_url = "https://example.com/apps/russian-crossword";
};

}  // namespace game
