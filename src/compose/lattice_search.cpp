/*
 * Finds a lattice of full-length words by depth-first search with backtracking. compose_lattice
 * gathers the pool words of the right length and puts them in preference order; LatticeSearch then
 * chooses all the rows before any column, and drops a row as soon as some column has no word left
 * for it. The first complete lattice found is returned, so the order of the word list alone
 * decides which solution wins.
 */
#include "compose/lattice_search.h"

#include <algorithm>
#include <utility>

#include "compose/seeded_random.h"

namespace compose {
namespace {

// Holds the chosen pool indices in rows_ and columns_, which act as the stacks of the search: each
// level pushes one word and pops it on failure. After run() returns true they hold the solution;
// after false both are empty again.
class LatticeSearch {
  public:
    // Words stand on every other line, so size 5 gives 3 rows and 3 columns. The pool is kept by
    // reference and must outlive the search.
    LatticeSearch(std::vector<int> words, const std::vector<PoolWord>& pool, int size)
        : words_(std::move(words)), pool_(pool), lines_((size + 1) / 2) {}

    bool run() { return choose_row(0); }
    const std::vector<int>& rows() const { return rows_; }
    const std::vector<int>& columns() const { return columns_; }

  private:
    char32_t letter(int word, int k) const { return pool_[word].letters[k]; }
    bool taken(int word) const {
        return std::find(rows_.begin(), rows_.end(), word) != rows_.end() ||
               std::find(columns_.begin(), columns_.end(), word) != columns_.end();
    }

    // Column c (0-based line) must read the chosen rows' letters at its odd cells.
    bool column_fits(int word, int c) const {
        // Only rows chosen so far are checked, so this serves both for pruning and for the final
        // choice. Row r crosses column c at the column's letter 2r and the row's letter 2c: for r
        // = 1, c = 2 the column's letter 2 must equal the row's letter 4.
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (letter(word, 2 * static_cast<int>(r)) != letter(rows_[r], 2 * c)) {
                return false;
            }
        }
        return true;
    }

    // A necessary test only: two columns may both count on the same word, which choose_column
    // sorts out later.
    bool some_column_fits(int c) const {
        for (int w : words_) {
            if (!taken(w) && column_fits(w, c)) {
                return true;
            }
        }
        return false;
    }

    bool choose_row(int r) {
        if (r == lines_) {
            return choose_column(0);
        }
        for (int w : words_) {
            if (taken(w)) {
                continue;
            }
            // Pushed before the test so that column_fits sees its letters and taken() keeps it
            // from serving as a column too.
            rows_.push_back(w);
            bool viable = true;
            for (int c = 0; c < lines_ && viable; ++c) {
                viable = some_column_fits(c);
            }
            if (viable && choose_row(r + 1)) {
                return true;
            }
            rows_.pop_back();
        }
        return false;
    }

    bool choose_column(int c) {
        if (c == lines_) {
            return true;
        }
        for (int w : words_) {
            if (!taken(w) && column_fits(w, c)) {
                columns_.push_back(w);
                if (choose_column(c + 1)) {
                    return true;
                }
                columns_.pop_back();
            }
        }
        return false;
    }

    std::vector<int> words_;
    const std::vector<PoolWord>& pool_;
    int lines_;
    std::vector<int> rows_;
    std::vector<int> columns_;
};

}  // namespace

Composition compose_lattice(const std::vector<PoolWord>& pool, int size, std::uint32_t seed) {
    std::vector<int> words;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (static_cast<int>(pool[i].letters.size()) == size) {
            words.push_back(static_cast<int>(i));
        }
    }
    // Theme words first, the commoner first within each, ties in an order the seed decides.
    Random random(seed);
    for (std::size_t i = words.size(); i > 1; --i) {
        std::swap(words[i - 1], words[random.below(static_cast<int>(i))]);
    }
    // The sort is stable, so words equal in theme and rank keep their shuffled order. The flag is
    // negated because false sorts before true.
    std::stable_sort(words.begin(), words.end(), [&](int l, int r) {
        return std::pair(!pool[l].preferred, pool[l].rank) <
               std::pair(!pool[r].preferred, pool[r].rank);
    });
    Composition c;
    c.attempts_used = 1;
    LatticeSearch search(words, pool, size);
    // An even size is turned down before any search, leaving found false.
    if (size % 2 == 0 || !search.run()) {
        return c;
    }
    c.found = true;
    c.width = c.height = size;
    for (std::size_t k = 0; k < search.rows().size(); ++k) {
        // Lines map to positions 1, 3, 5 counted from 1, so k = 2 stands in row 5.
        c.words.push_back({search.rows()[k], 1, 1 + 2 * static_cast<int>(k), true});
    }
    for (std::size_t k = 0; k < search.columns().size(); ++k) {
        c.words.push_back({search.columns()[k], 1 + 2 * static_cast<int>(k), 1, false});
    }
    c.most_words = static_cast<int>(c.words.size());
    return c;
}

}  // namespace compose
