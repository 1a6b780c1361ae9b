/*
 * Builds a crossword shape first and fills it with words afterwards. compose_layout makes up to
 * r.attempts tries: each takes the cells given in the request or has find_shape anneal an empty
 * box, then hands the runs of two or more letters to a Filler, which assigns pool words by
 * backtracking. Slots carry the runs from the shape to the Filler and back into the result. One
 * Random serves all tries in turn, so a try depends on what the earlier ones drew, and the first
 * complete fill ends the search.
 */
#include "tools/compose/layout_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "tools/compose/seeded_random.h"

namespace tools {
namespace {

constexpr double kSharedCellWeight = 1.0;
// Steps the annealing goes on without a better valid shape before it settles for the best one.
constexpr int kPolishSteps = 3000;

// A run to be filled, with its first cell counted from 0 inside the box; compose_layout turns it
// into the 1-based position of the result.
struct Slot {
    int x = 0;
    int y = 0;
    bool across = true;
    int length = 0;
};

// A pattern of letter cells in the box and the runs it forms.
class Shape {
  public:
    Shape(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w * h), 0) {}

    // Cells outside the box read as empty, so neighbour tests at the edges need no checks of their
    // own.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && cells_[static_cast<std::size_t>(y * w_ + x)];
    }
    // Flipping the same cell twice restores it, which is how find_shape undoes a rejected step.
    // The cell must lie in the box.
    void flip(int x, int y) {
        auto k = static_cast<std::size_t>(y * w_ + x);
        cells_[k] = cells_[k] ? 0 : 1;
    }
    int width() const { return w_; }
    int height() const { return h_; }

    std::vector<Slot> slots() const {
        std::vector<Slot> out;
        for (bool across : {true, false}) {
            int lines = across ? h_ : w_;
            int span = across ? w_ : h_;
            for (int line = 0; line < lines; ++line) {
                int run = 0;
                // The loop runs one step past the edge so that a run touching it is closed too: in
                // a row of 5 with cells 2 to 4 filled, k = 5 ends a run of 3 that started at 2.
                for (int k = 0; k <= span; ++k) {
                    bool filled = k < span && (across ? at(k, line) : at(line, k));
                    if (filled) {
                        ++run;
                        continue;
                    }
                    if (run >= 2) {
                        int start = k - run;
                        out.push_back({across ? start : line, across ? line : start, across, run});
                    }
                    run = 0;
                }
            }
        }
        return out;
    }

    // How far the shape is from a valid one with the wanted counts; 0 is valid.
    // capacity[n]: how many runs of n letters the pool can comfortably fill.
    // Called for every step of the search, so it counts in place.
    int cost(int across, int down, const std::vector<int>& capacity) const {
        std::array<int, 16> runs{};
        int a = 0;
        int d = 0;
        for (bool is_across : {true, false}) {
            int lines = is_across ? h_ : w_;
            int span = is_across ? w_ : h_;
            for (int line = 0; line < lines; ++line) {
                int run = 0;
                for (int k = 0; k <= span; ++k) {
                    if (k < span && (is_across ? at(k, line) : at(line, k))) {
                        ++run;
                        continue;
                    }
                    if (run >= 2) {
                        (is_across ? a : d)++;
                        // Runs of 15 letters or more share the last counter.
                        ++runs[static_cast<std::size_t>(std::min(run, 15))];
                    }
                    run = 0;
                }
            }
        }
        // Wanting 9 across and 8 down, a shape with 7 and 8 pays 6 here; four runs of 5 letters
        // against a capacity of 2 then add 4.
        int cost = 3 * (std::abs(a - across) + std::abs(d - down));
        for (std::size_t n = 0; n < capacity.size() && n < runs.size(); ++n) {
            cost += 2 * std::max(0, runs[n] - capacity[n]);
        }
        int letters = 0;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                if (!at(x, y)) {
                    continue;
                }
                ++letters;
                bool horizontal = at(x - 1, y) || at(x + 1, y);
                bool vertical = at(x, y - 1) || at(x, y + 1);
                if (!horizontal && !vertical) {
                    cost += 4;  // a lone letter belongs to no word
                }
            }
        }
        // An empty shape has no components and would otherwise earn -4. Each piece beyond the
        // first costs 4, so a lone letter apart from the rest costs 8 in all.
        if (letters > 0) {
            cost += 4 * (components() - 1);
        }
        return cost;
    }

    // Cells in both an across and a down run.
    int shared_cells() const {
        int n = 0;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                // A neighbour on both axes is enough to prove two runs through the cell, so
                // neither has to be traced.
                if (at(x, y) && (at(x - 1, y) || at(x + 1, y)) && (at(x, y - 1) || at(x, y + 1))) {
                    ++n;
                }
            }
        }
        return n;
    }

    // Counts the pieces joined edge to edge by flood fill. A cell is marked when pushed, not when
    // popped, so it enters the stack once at most and the stack needs no more room than there are
    // cells. The box may hold up to 256 of them.
    int components() const {
        std::array<std::uint8_t, 256> seen{};
        std::array<int, 256> stack{};
        int count = 0;
        for (int start = 0; start < w_ * h_; ++start) {
            if (!cells_[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)]) {
                continue;
            }
            ++count;
            int top = 0;
            stack[static_cast<std::size_t>(top++)] = start;
            seen[static_cast<std::size_t>(start)] = 1;
            while (top > 0) {
                int k = stack[static_cast<std::size_t>(--top)];
                int x = k % w_;
                int y = k / w_;
                const std::array<std::pair<int, int>, 4> steps = {
                    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
                for (auto [dx, dy] : steps) {
                    int nx = x + dx;
                    int ny = y + dy;
                    int nk = ny * w_ + nx;
                    // at() has to come first: stepping left from (0, 2) in a box 5 wide gives nk =
                    // 9, which is really cell (4, 1), and other steps give an index outside the
                    // box.
                    if (at(nx, ny) && !seen[static_cast<std::size_t>(nk)]) {
                        seen[static_cast<std::size_t>(nk)] = 1;
                        stack[static_cast<std::size_t>(top++)] = nk;
                    }
                }
            }
        }
        return count;
    }

  private:
    int w_;
    int h_;
    std::vector<std::uint8_t> cells_;
};

// Simulated annealing on single-cell flips. Among valid shapes, fewer cells
// shared by two words leave the fill more freedom, so the search goes on a
// while after its first valid shape and keeps the loosest.
bool find_shape(Shape& shape, const LayoutRequest& r, const std::vector<int>& capacity,
                Random& random) {
    // A broken rule weighs far more than looseness: a cost of 3 counts 30, as much as thirty
    // shared cells. The unweighted cost goes out through hard, since only hard == 0 marks a valid
    // shape.
    auto energy = [&](const Shape& s, int& hard) {
        hard = s.cost(r.across, r.down, capacity);
        return 10.0 * hard + kSharedCellWeight * s.shared_cells();
    };
    int hard = 0;
    double e = energy(shape, hard);
    std::optional<Shape> best;
    double best_e = 0;
    double temperature = 20.0;
    int since_valid = -1;
    for (int step = 0; step < 60000; ++step) {
        int x = random.below(shape.width());
        int y = random.below(shape.height());
        shape.flip(x, y);
        int next_hard = 0;
        double next = energy(shape, next_hard);
        // Worse shapes pass with a chance that shrinks as the search cools: a rise of 10 is taken
        // about 61% of the time at temperature 20 and practically never at 0.5.
        if (next <= e || random.unit() < std::exp((e - next) / temperature)) {
            e = next;
            hard = next_hard;
        } else {
            shape.flip(x, y);
        }
        if (hard == 0 && (!best || e < best_e)) {
            best = shape;
            best_e = e;
            since_valid = 0;
        }
        // The count starts at the first valid shape and starts again at each better one, so the
        // search stops after kPolishSteps steps without gain, or when the 60000 steps run out.
        if (since_valid >= 0 && ++since_valid > kPolishSteps) {
            break;
        }
        // Cooling from 20 reaches the floor of 0.5 after some 18,400 steps. The floor also keeps
        // the division above away from zero.
        temperature = std::max(0.5, temperature * 0.9998);
    }
    if (!best) {
        return false;
    }
    shape = *best;
    return true;
}

// Assigns a different pool entry to each slot so that crossing letters agree. It keeps a reference
// to the pool, which must outlive it, and is meant for one run: the budget and the assignments are
// not reset.
class Filler {
  public:
    Filler(const std::vector<PoolWord>& pool, std::vector<Slot> slots, int w, int h, int budget,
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
            // The shuffle has to precede the stable sort, which then leaves words of equal
            // standing in their shuffled order.
            for (std::size_t i = words.size(); i > 1; --i) {
                std::swap(words[i - 1], words[random.below(static_cast<int>(i))]);
            }
            // The flag is negated because false sorts before true: a theme word of rank 2 has key
            // (false, 2) and comes before an off-theme word with (true, 0).
            std::stable_sort(words.begin(), words.end(), [&](int l, int r) {
                return std::pair(!pool[l].preferred, pool[l].rank) <
                       std::pair(!pool[r].preferred, pool[r].rank);
            });
        }
        used_.assign(pool.size(), false);
    }

    bool run() { return fill(0); }
    // Entry i is the pool index of the word in slots()[i]; it is -1 for an open slot, so read it
    // after run() has returned true.
    const std::vector<int>& chosen() const { return chosen_; }
    const std::vector<Slot>& slots() const { return slots_; }

  private:
    std::size_t cell(const Slot& s, int k) const {
        return static_cast<std::size_t>((s.y + (s.across ? 0 : k)) * w_ + s.x + (s.across ? k : 0));
    }

    // The word must have as many letters as the slot, which holds for words taken from the slot's
    // by_length_ list. A zero in letters_ is an open cell and accepts any letter.
    bool fits(const Slot& s, int word) const {
        const std::u32string& letters = pool_[word].letters;
        for (int k = 0; k < s.length; ++k) {
            char32_t c = letters_[cell(s, k)];
            if (c != 0 && c != letters[static_cast<std::size_t>(k)]) {
                return false;
            }
        }
        return true;
    }

    // Counts the unused words that fit, stopping at limit: the caller looks for a smaller number,
    // so with a limit of 4 a slot that 200 words fit is settled after 4.
    int candidates(const Slot& s, int limit) const {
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

    // Chooses one more slot and recurses. filled must equal the number of slots that have a word.
    // On success the assignment stays in place; when a slot's words run out, every change made at
    // this level has been undone.
    bool fill(int filled) {
        if (filled == static_cast<int>(slots_.size())) {
            return true;
        }
        // The budget counts calls that still have a slot to fill, not words tried: with a budget
        // of 2 the third such call fails.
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
            // A slot without a fitting word cannot recover deeper down, as further words only add
            // letters and use up entries, so the whole branch is dropped here.
            if (n == 0) {
                return false;
            }
        }
        const Slot& s = slots_[static_cast<std::size_t>(best)];
        auto it = by_length_.find(static_cast<std::size_t>(s.length));
        // Undoing a word by clearing its cells would also erase letters belonging to the words
        // that cross it, hence the copy of the whole grid.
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
            // Tells a spent budget from an ordinary dead end, so that all levels unwind at once
            // instead of trying their remaining words.
            if (budget_ < 0) {
                return false;
            }
        }
        return false;
    }

    const std::vector<PoolWord>& pool_;
    // Must stay declared ahead of chosen_, whose initialiser reads slots_.size(); members are
    // initialised in order of declaration.
    std::vector<Slot> slots_;
    int w_;
    int budget_;
    std::vector<char32_t> letters_;
    std::vector<int> chosen_;
    std::vector<bool> used_;
    std::map<std::size_t, std::vector<int>> by_length_;
};

}  // namespace

Composition compose_layout(const std::vector<PoolWord>& pool, const LayoutRequest& r) {
    Random random(r.seed);
    Composition c;
    // A run needs a choice of words to cross well: allow about one run per
    // three words of its length.
    std::vector<int> capacity(static_cast<std::size_t>(std::max(r.width, r.height)) + 1, 0);
    for (const PoolWord& w : pool) {
        if (w.letters.size() < capacity.size()) {
            ++capacity[w.letters.size()];
        }
    }
    // Rounded down: 8 words of five letters allow 2 runs, while 2 words allow none, so any run of
    // that length is penalised.
    for (int& n : capacity) {
        n /= 3;
    }
    for (int attempt = 0; attempt < r.attempts; ++attempt) {
        c.attempts_used = attempt + 1;
        Shape shape(r.width, r.height);
        // A given shape is the same on every attempt; what changes is the word order, which the
        // new Filler shuffles afresh.
        if (!r.cells.empty()) {
            for (auto [x, y] : r.cells) {
                shape.flip(x, y);
            }
        } else if (!find_shape(shape, r, capacity, random)) {
            continue;
        }

        Filler filler(pool, shape.slots(), r.width, r.height, r.fill_budget, random);
        if (!filler.run()) {
            continue;
        }
        // The shape may sit anywhere in the box, so the result is cropped to the runs: with the
        // leftmost at x = 2, a word starting at x = 4 is placed at 3.
        int min_x = r.width, min_y = r.height, max_x = 0, max_y = 0;
        for (const Slot& s : filler.slots()) {
            min_x = std::min(min_x, s.x);
            min_y = std::min(min_y, s.y);
            max_x = std::max(max_x, s.x + (s.across ? s.length - 1 : 0));
            max_y = std::max(max_y, s.y + (s.across ? 0 : s.length - 1));
        }
        c.found = true;
        c.width = max_x - min_x + 1;
        c.height = max_y - min_y + 1;
        for (std::size_t i = 0; i < filler.slots().size(); ++i) {
            const Slot& s = filler.slots()[i];
            c.words.push_back({filler.chosen()[i], s.x - min_x + 1, s.y - min_y + 1, s.across});
        }
        // slots() lists down runs column by column; sorting them by row and then column gives the
        // reading order Composition promises.
        std::stable_sort(c.words.begin(), c.words.end(), [](const auto& l, const auto& rr) {
            if (l.across != rr.across) {
                return l.across;
            }
            return std::pair(l.y, l.x) < std::pair(rr.y, rr.x);
        });
        c.most_words = static_cast<int>(c.words.size());
        return c;
    }
    return c;
}

}  // namespace tools
