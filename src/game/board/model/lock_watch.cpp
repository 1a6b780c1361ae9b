#include "game/board/model/lock_watch.h"

namespace game {

namespace {
bool wholly_locked(const std::vector<Cell>& cells, const BoardWord& w) {
    for (std::size_t i : w.cells) {
        if (!cells[i].locked) return false;
    }
    return !w.cells.empty();
}
}  // namespace

const BoardWord& LockWatch::word(const Board& board, std::size_t i) {
    const auto& across = board.across_words();
    return i < across.size() ? across[i] : board.down_words().at(i - across.size());
}

std::vector<std::size_t> LockWatch::newly_locked(const Board& board) {
    const std::size_t n = board.across_words().size() + board.down_words().size();
    std::vector<std::size_t> out;
    if (locked_.size() != n) {
        // A new board: learnt as it stands.
        locked_.assign(n, 0);
        primed_ = false;
    }
    // A word's cells are the board's own: looked up without bounds checks,
    // as this runs on every change of the board.
    std::size_t i = 0;
    for (const auto* list : {&board.across_words(), &board.down_words()}) {
        for (const BoardWord& w : *list) {
            const bool now = wholly_locked(board.cells(), w);
            if (now && !locked_[i] && primed_) out.push_back(i);
            locked_[i] = now;
            ++i;
        }
    }
    primed_ = true;
    return out;
}

}  // namespace game
