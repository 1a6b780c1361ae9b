#pragma once

#include <string>

#include "engine/app.h"

namespace game {

// What the screen shows, in words, for a screen reader: the screen's title;
// on the board the selected clue with its number, direction and length, and
// the selected square's place and letter; and the topmost open popup's
// texts and buttons. The web page keeps a live region in step with it.
std::string spoken_screen(engine::App& app);

}  // namespace game
