/*
 * Assigns a pool word to every slot by recursive backtracking. The constructor sorts word indices
 * into lists by length, in the order they will be tried; fill then picks the tightest open slot,
 * writes a word into the shared letters_ board and recurses, undoing the word if the rest cannot
 * be completed. chosen_ runs parallel to slots_, with -1 for an open slot, and used_ keeps a pool
 * word from appearing twice.
 */
#include "compose/layout_fill.h"

#include <algorithm>
#include <utility>

namespace compose {

Filler::Filler(const std::vector<PoolWord>& pool, std::vector<Slot> slots, int w, int h, int budget,
               Random& random)
    : pool_(pool),
      slots_(std::move(slots)),
      w_(w),
      budget_(budget),
      letters_(static_cast<std::size_t>(w * h), 0),
      chosen_(slots_.size(), -1) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        by_length_[pool[i].letters.size()].push_back(static_cast<int>(i));
    }
    // Theme words first, the commoner first within each, ties in an order the seed decides.
    for (auto& [length, words] : by_length_) {
        for (std::size_t i = words.size(); i > 1; --i) {
            std::swap(words[i - 1], words[random.below(static_cast<int>(i))]);
        }
        std::stable_sort(words.begin(), words.end(), [&](int l, int r) {
            return std::pair(!pool[l].preferred, pool[l].rank) <
                   std::pair(!pool[r].preferred, pool[r].rank);
        });
    }
    used_.assign(pool.size(), false);
}

std::size_t Filler::cell(const Slot& s, int k) const {
    return static_cast<std::size_t>((s.y + (s.across ? 0 : k)) * w_ + s.x + (s.across ? k : 0));
}

bool Filler::fits(const Slot& s, int word) const {
    const std::u32string& letters = pool_[word].letters;
    for (int k = 0; k < s.length; ++k) {
        // Zero marks a cell no word has written yet, which accepts any letter.
        char32_t c = letters_[cell(s, k)];
        if (c != 0 && c != letters[static_cast<std::size_t>(k)]) {
            return false;
        }
    }
    return true;
}

// The count stops at limit, since a slot that cannot beat the best so far need not be counted
// further.
int Filler::candidates(const Slot& s, int limit) const {
    auto it = by_length_.find(static_cast<std::size_t>(s.length));
    if (it == by_length_.end()) {
        return 0;
    }
    int n = 0;
    for (int w : it->second) {
        if (!used_[w] && fits(s, w) && ++n >= limit) {
            break;
        }
    }
    return n;
}

bool Filler::fill(int filled) {
    if (filled == static_cast<int>(slots_.size())) {
        return true;
    }
    // The budget counts calls over the whole recursion and is not restored on backtracking.
    if (--budget_ < 0) {
        return false;
    }
    // The slot with the fewest words left is the one most likely to fail: try it first.
    int best = -1;
    int fewest = 1 << 30;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (chosen_[i] >= 0) {
            continue;
        }
        int n = candidates(slots_[i], fewest);
        if (n < fewest) {
            fewest = n;
            best = static_cast<int>(i);
        }
        // An open slot without words dooms this branch, whichever slot is filled next.
        if (n == 0) {
            return false;
        }
    }
    const Slot& s = slots_[static_cast<std::size_t>(best)];
    // The chosen slot had at least one candidate, so its length is in the map.
    auto it = by_length_.find(static_cast<std::size_t>(s.length));
    // The board is restored from a copy because clearing the slot's cells would also erase letters
    // that belong to crossing words.
    std::vector<char32_t> saved(letters_);
    for (int w : it->second) {
        if (used_[w] || !fits(s, w)) {
            continue;
        }
        for (int k = 0; k < s.length; ++k) {
            letters_[cell(s, k)] = pool_[w].letters[static_cast<std::size_t>(k)];
        }
        used_[w] = true;
        chosen_[static_cast<std::size_t>(best)] = w;
        if (fill(filled + 1)) {
            return true;
        }
        used_[w] = false;
        chosen_[static_cast<std::size_t>(best)] = -1;
        letters_ = saved;
        // Once the budget is spent every deeper call fails at once, so the remaining words are not
        // tried.
        if (budget_ < 0) {
            return false;
        }
    }
    return false;
}

}  // namespace compose
