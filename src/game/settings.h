#pragma once

#include <chrono>
#include <string>

namespace game {

// Where the menu's rate button sends the player, as the build sets it
// (CROSSWORD_RATE_URL, written into rate_url.h): on the desktop the game's page in the system's
// software centre, where it can be rated; on the web, which has no store,
// the page's own about panel ("#about"), which tells how to install it.
#include "rate_url.h"

// Settings of the game itself, not of the player: they ship with the build.
struct GameSettings {
    // Where the menu's rate button sends the player.
    std::string store_url = CROSSWORD_RATE_URL;
    // Whether the first board of a first run opens the how-to by itself.
    // Tests that play a fresh data folder as a player who knows the game
    // would turn it off (the runner's --how-to off, the page's ?howto=off).
    bool first_run_how_to = true;
    // The practice composer's first time budget; a grid that comes out too
    // small is tried again with three, then nine times as much. The fuzzer
    // gives it a sliver, to reach the search's early ends in every run.
    std::chrono::milliseconds practice_budget{100};
};

}  // namespace game
