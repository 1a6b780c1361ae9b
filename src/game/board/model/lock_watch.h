#pragma once

#include <cstddef>
#include <vector>

#include "game/board/model/board.h"

namespace game {

// Which words have become wholly locked since the last look. The first look
// only learns the board as it stands, so that words restored from saved
// progress, or a puzzle shown solved, never count as just locked. Words are
// counted across words first, then down words.
class LockWatch {
  public:
    std::vector<std::size_t> newly_locked(const Board& board);

    // Word i of the count above.
    static const BoardWord& word(const Board& board, std::size_t i);

  private:
    bool primed_ = false;
    std::vector<char> locked_;
};

}  // namespace game
