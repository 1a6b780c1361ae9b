/*
 * Stores a grid's letters and decides where a word may go. fit() tests a position without changing
 * anything, and place() then writes the word and links newly filled cells into per-letter lists,
 * which the search walks to find crossing points. The two free functions answer questions about
 * whole placements: where a word first meets the grid, and whether a set of words hangs together.
 */
#include "compose/board.h"

#include <algorithm>
#include <map>

namespace compose {
namespace {

// Bits, so that a cell where two words cross can carry both: 1 | 2 = 3.
constexpr std::uint8_t kAcross = 1;
constexpr std::uint8_t kDown = 2;

}  // namespace

// The border adds two to each side: a 10 by 8 board stores 12 * 10 = 120 cells. Coordinates from 1
// to width and 1 to height are the playable ones.
Board::Board(int width, int height)
    : w_(width),
      h_(height),
      stride_(width + 2),
      letters_(static_cast<std::size_t>((width + 2) * (height + 2)), 0),
      owners_(letters_.size(), 0),
      next_(letters_.size(), -1) {
    first_.fill(-1);
    last_.fill(-1);
}

int Board::fit(const std::u32string& word, int x, int y, bool across) const {
    int dx = across ? 1 : 0;
    int dy = across ? 0 : 1;
    int len = static_cast<int>(word.size());
    if (!inside(x, y) || !inside(x + dx * (len - 1), y + dy * (len - 1))) {
        return -1;
    }
    // Inside the area, so every cell looked at below lies at most one beyond it.
    if (near(x - dx, y - dy) != 0 || near(x + dx * len, y + dy * len) != 0) {
        return -1;
    }
    std::uint8_t own = across ? kAcross : kDown;
    int crossings = 0;
    for (int i = 0; i < len; ++i) {
        int cx = x + dx * i;
        int cy = y + dy * i;
        char32_t c = letters_[index(cx, cy)];
        if (c != 0) {
            // A filled cell must hold the same letter and belong only to the other direction;
            // otherwise the word would lie along an existing one instead of crossing it.
            if (c != word[i] || (owners_[index(cx, cy)] & own) != 0) {
                return -1;
            }
            ++crossings;
        } else if (near(cx - dy, cy - dx) != 0 || near(cx + dy, cy + dx) != 0) {
            return -1;  // a new letter beside another would spell a stray run
        }
    }
    return crossings;
}

// Writes without checking, so the position must have passed fit() on this same board.
void Board::place(const std::u32string& word, int x, int y, bool across) {
    for (int i = 0; i < static_cast<int>(word.size()); ++i) {
        int k = index(x + (across ? i : 0), y + (across ? 0 : i));
        // A crossed cell is already counted and linked; linking it again would corrupt its
        // letter's list.
        if (letters_[k] == 0) {
            ++letter_count_;
            const std::size_t s = slot(word[i]);
            // Cell indices are kept in 16 bits, so (width + 2) * (height + 2) may not exceed
            // 32768.
            const auto cell = static_cast<std::int16_t>(k);
            if (last_[s] < 0) {
                first_[s] = cell;
            } else {
                next_[static_cast<std::size_t>(last_[s])] = cell;
            }
            last_[s] = cell;
        }
        letters_[k] = word[i];
        owners_[k] |= across ? kAcross : kDown;
    }
}

// Looks for any filled cell without comparing letters, so the answer is a real crossing only where
// fit() has accepted the word.
int first_crossing(const Board& board, const std::u32string& word, int x, int y, bool across) {
    for (int k = 0; k < static_cast<int>(word.size()); ++k) {
        if (board.at(x + (across ? k : 0), y + (across ? 0 : k)) != 0) {
            return k;
        }
    }
    return -1;
}

// Groups words that share a cell, then checks for a single group. Words that merely lie side by
// side are not joined. An empty list or a single word counts as connected.
bool connected(const std::vector<PoolWord>& pool, const std::vector<PlacedPoolWord>& words) {
    std::map<std::pair<int, int>, std::vector<int>> owners;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const PlacedPoolWord& p = words[i];
        for (int k = 0; k < static_cast<int>(pool[p.word].letters.size()); ++k) {
            owners[{p.x + (p.across ? k : 0), p.y + (p.across ? 0 : k)}].push_back(
                static_cast<int>(i));
        }
    }
    std::vector<int> group(words.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
        group[i] = static_cast<int>(i);
    }
    auto find = [&](int i) {
        while (group[static_cast<std::size_t>(i)] != i) {
            i = group[static_cast<std::size_t>(i)];
        }
        return i;
    };
    for (const auto& [cell, list] : owners) {
        for (std::size_t k = 1; k < list.size(); ++k) {
            // Links one group's root to the other's, not the words themselves, so words joined
            // earlier come along.
            group[static_cast<std::size_t>(find(list[k]))] = find(list[0]);
        }
    }
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (find(static_cast<int>(i)) != find(0)) {
            return false;
        }
    }
    return true;
}

}  // namespace compose
