// The web build's: the page carries the packed data as files of its own,
// fetched when a screen first needs them and handed to the game
// (Game::use_data, Game::use_puzzle_data), so that the first picture waits
// for none of it.
#include "game/catalogue/built_in_data.h"

namespace game {

std::string_view built_in_data() {
    return {};
}

}  // namespace game
