/*
 * Lays pool words into a crossing grid by two separate methods. compose_grid runs seeded attempts
 * on several threads: each opens with one word, grows a beam of partial grids by adding words that
 * cross what is already there, then polishes its fullest grid by taking words out and growing it
 * again; the best acceptable grid of all attempts is returned. compose_lattice instead backtracks
 * over a fixed pattern of equally long rows and columns on every other line. Both report words as
 * pool indexes with cells counted from 1, and return a composition without found set when they do
 * not succeed. The threads share the pool, the request and the list of usable words read-only,
 * while each attempt owns its random generator and grids.
 */
#include "tools/compose/grid_composer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <thread>

#include "tools/compose/seeded_random.h"

namespace tools {
namespace {

// Bit flags, so that a crossing cell can carry both.
constexpr std::uint8_t kAcross = 1;
constexpr std::uint8_t kDown = 2;
// Tuned on the vocabulary: short words leave room for more words, hence the
// negative weight.
// Tuned on the vocabulary: short words leave room for more words, hence the
// negative weight.
constexpr double kNoise = 8.0;
// With these two, a six-letter word that crosses twice earns 3 * 2 - 0.5 * 6 = 3 before the other
// terms of value().
constexpr double kCrossingWeight = 3.0;
constexpr double kLengthWeight = -0.5;
// Per CEFR step: enough to choose the commoner of two words that fit alike,
// not enough to give up a crossing or a word for it (a heavier weight steers
// the beam towards the few easiest words and packs the grids thinner).
constexpr double kLevelWeight = 0.25;
// Applied by score() to the rank sum of a whole grid, while kLevelWeight acts on one placement
// during the search.
constexpr double kGridLevelWeight = 0.5;
// Candidates per beam slot whose room for further words is counted.
constexpr int kLookahead = 3;
// Added per word that still fits when the beam is pruned. It is not carried into the grid's own
// score, since the room is counted afresh at the next step.
constexpr double kOpenWeight = 2.0;
// The narrow beam that regrows a grid after some words were taken out.
constexpr int kPolishBeam = 6;

// The letters of one partial grid, with cells counted from 1 and 0 standing for an empty cell.
// fit() tests a placement and place() writes it; letters cannot be taken out again, so polishing
// replays the remaining words on a new board.
class Board {
  public:
    Board(int width, int height)
        : w_(width), h_(height), letters_(width * height, 0), owners_(width * height, 0) {}

    bool inside(int x, int y) const { return x >= 1 && y >= 1 && x <= w_ && y <= h_; }
    // Outside cells read as empty, which lets fit() look past the border without special cases.
    char32_t at(int x, int y) const { return inside(x, y) ? letters_[index(x, y)] : 0; }

    // Crossings made by the word there, or -1 if it cannot go there cleanly.
    int fit(const std::u32string& word, int x, int y, bool across) const {
        int dx = across ? 1 : 0;
        int dy = across ? 0 : 1;
        int len = static_cast<int>(word.size());
        // A word is straight, so if both ends are inside, all of it is.
        if (!inside(x, y) || !inside(x + dx * (len - 1), y + dy * (len - 1))) {
            return -1;
        }
        // The cells just before and after must be empty, or the word would run on into a longer
        // one.
        if (at(x - dx, y - dy) != 0 || at(x + dx * len, y + dy * len) != 0) {
            return -1;
        }
        std::uint8_t own = across ? kAcross : kDown;
        int crossings = 0;
        for (int i = 0; i < len; ++i) {
            int cx = x + dx * i;
            int cy = y + dy * i;
            // A lettered cell must match and must not already belong to a word of the same
            // direction, otherwise two words would overlap along one line. Its side neighbours are
            // not tested, since they belong to the word being crossed.
            char32_t c = letters_[index(cx, cy)];
            if (c != 0) {
                if (c != word[i] || (owners_[index(cx, cy)] & own) != 0) {
                    return -1;
                }
                ++crossings;
            } else if (at(cx - dy, cy - dx) != 0 || at(cx + dy, cy + dx) != 0) {
                return -1;  // a new letter beside another would spell a stray run
            }
        }
        return crossings;
    }

    // Does no checking, so fit() has to accept the placement first.
    void place(const std::u32string& word, int x, int y, bool across) {
        for (int i = 0; i < static_cast<int>(word.size()); ++i) {
            int k = index(x + (across ? i : 0), y + (across ? 0 : i));
            // Counting and indexing a cell only when it is first filled keeps crossings from
            // appearing twice in letter_count_ and by_letter_.
            if (letters_[k] == 0) {
                ++letter_count_;
                by_letter_[slot(word[i])].push_back({x + (across ? i : 0), y + (across ? 0 : i)});
            }
            letters_[k] = word[i];
            owners_[k] |= across ? kAcross : kDown;
        }
    }

    int letter_count() const { return letter_count_; }
    const std::vector<std::pair<int, int>>& cells_with(char32_t letter) const {
        return by_letter_[slot(letter)];
    }
    int width() const { return w_; }
    int height() const { return h_; }

  private:
    // Row by row: on a board 5 wide, cell (3, 2) is 1 * 5 + 2 = 7.
    int index(int x, int y) const { return (y - 1) * w_ + (x - 1); }
    // Pool words hold only а to я; anything else shares the last slot harmlessly.
    static std::size_t slot(char32_t c) {
        // The range has 32 letters, slots 0 to 31. Cells found through the shared slot may hold a
        // different letter, but fit() compares the real ones and turns those down.
        return (c >= U'а' && c <= U'я') ? static_cast<std::size_t>(c - U'а') : 32;
    }

    int w_;
    int h_;
    std::vector<char32_t> letters_;
    std::vector<std::uint8_t> owners_;
    int letter_count_ = 0;
    std::array<std::vector<std::pair<int, int>>, 33> by_letter_;
};

// The box around the placed words. It starts inside out, so the first add() sets all four sides: a
// five-letter across word at (2, 3) gives x from 2 to 6 and y from 3 to 3.
struct Extent {
    int min_x = 1000, min_y = 1000, max_x = 0, max_y = 0;
    void add(const PlacedPoolWord& p, int len) {
        min_x = std::min(min_x, p.x);
        min_y = std::min(min_y, p.y);
        max_x = std::max(max_x, p.x + (p.across ? len - 1 : 0));
        max_y = std::max(max_y, p.y + (p.across ? 0 : len - 1));
    }
};

// One grid as its words in placement order, with running totals that commit() keeps in step.
// letters counts filled cells, so a crossing counts once.
struct Attempt {
    std::vector<PlacedPoolWord> placed;
    int across = 0;
    int down = 0;
    int crossings = 0;
    int preferred = 0;
    int rank_sum = 0;
    int letters = 0;
    Extent extent;
};

class Composer {
  public:
    // Holds references to the pool and the request, so both must outlive the composer. A word is
    // usable if it fits along at least one side; fit() and open() still reject it in the direction
    // where it is too long.
    Composer(const std::vector<PoolWord>& pool, const ComposeRequest& r) : pool_(pool), r_(r) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            int len = static_cast<int>(pool[i].letters.size());
            if (len >= 2 && (len <= r.width || len <= r.height)) {
                usable_.push_back(static_cast<int>(i));
            }
        }
    }

    // The attempts are independent, each with its own seed, so they run on as
    // many threads as there are cores and are then judged in order: the
    // result does not depend on the machine.
    Composition run() {
        int attempts = std::max(1, r_.attempts);
        std::vector<std::vector<Attempt>> results(static_cast<std::size_t>(attempts));
        // The atomic counter hands each attempt to one thread, and that thread writes only the
        // attempt's own slot in results, so no lock is needed.
        std::atomic<int> next{0};
        auto work = [&]() {
            for (int a = next++; a < attempts; a = next++) {
                Random random(attempt_seed(a));
                results[static_cast<std::size_t>(a)] = build(random);
            }
        };
        // hardware_concurrency may return 0, which the clamp raises to 1; more threads than
        // attempts would have nothing to do.
        int threads =
            std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, attempts);
        std::vector<std::thread> pool;
        // Starts at 1 because the calling thread does a share of the work as well.
        for (int t = 1; t < threads; ++t) {
            pool.emplace_back(work);
        }
        work();
        for (std::thread& t : pool) {
            t.join();
        }

        std::optional<Attempt> best;
        double best_score = -1;
        int most_words = 0;
        for (std::vector<Attempt>& grids : results) {
            for (Attempt& attempt : grids) {
                // Counted before the acceptance test, so that a failed run can still report how
                // close it came.
                most_words = std::max(most_words, static_cast<int>(attempt.placed.size()));
                if (!acceptable(attempt)) {
                    continue;
                }
                double s = score(attempt);
                // The strict comparison keeps the earliest of equal grids, which together with the
                // fixed order of results makes the choice repeatable.
                if (s > best_score) {
                    best_score = s;
                    best = std::move(attempt);
                }
            }
        }
        if (!best) {
            Composition failed;
            failed.attempts_used = attempts;
            failed.most_words = most_words;
            return failed;
        }
        return finish(*best, attempts);
    }

    // Unsigned arithmetic wraps around by definition, so any seed is usable. The value depends on
    // the seed and attempt number alone, not on the thread: seed 0 gives 1 for attempt 0.
    std::uint32_t attempt_seed(int attempt) const {
        return r_.seed * 0x9E3779B1u + static_cast<std::uint32_t>(attempt) * 0x85EBCA6Bu + 1u;
    }

    // Whether the direction may take another word. With across set to 5, the sixth across word is
    // refused; a count of 0 or below sets no limit.
    bool wants(bool across, const Attempt& a) const {
        if (across && r_.across > 0) {
            return a.across < r_.across;
        }
        if (!across && r_.down > 0) {
            return a.down < r_.down;
        }
        return true;
    }

    // A grid in the beam. It is copied whole for every child, and used is indexed by pool index,
    // not by position in usable_.
    struct State {
        Board board;
        Attempt attempt;
        std::vector<bool> used;
        double score = 0;
    };

    // A possible placement on one grid of the beam. state is an index into the current beam and
    // loses its meaning once the next beam replaces it.
    struct Move {
        int state = 0;
        PlacedPoolWord placement;
        int crossings = 0;
        double score = 0;
    };

    // A beam search: keep the few most promising grids at each step and try
    // every clean placement on each, so that grids grow dense instead of
    // stopping at the first dead end a greedy builder would hit.
    std::vector<Attempt> build(Random& random) const {
        State start{Board(r_.width, r_.height), Attempt{}, std::vector<bool>(pool_.size()), 0};
        if (!open(start, random)) {
            return {};
        }
        std::vector<Attempt> finished = grow(std::move(start), r_.beam_width, random);
        // Polish the fullest grid: take a few words out and grow it again,
        // which gets past the dead ends of building one word at a time.
        const Attempt* fullest = nullptr;
        for (const Attempt& a : finished) {
            if (fullest == nullptr || rank(a) > rank(*fullest)) {
                fullest = &a;
            }
        }
        if (fullest != nullptr && r_.polish_steps > 0) {
            // fullest points into finished, but polish() takes its grid by value and returns
            // before push_back can move the elements.
            finished.push_back(polish(*fullest, random));
        }
        return finished;
    }

    // How good a grid is, meeting the request first of all.
    double rank(const Attempt& a) const {
        // The terms are scaled to decide in turn: an acceptable grid of 10 words starts at
        // 1,010,000 and beats an unacceptable one of 14 words, which starts at 14,000.
        return (acceptable(a) ? 1e6 : 0.0) + 1000.0 * static_cast<double>(a.placed.size()) +
               score(a);
    }

    // Hill climbing: each step drops one to three words from the best grid so far, keeps at least
    // two, and regrows the rest. Only a strictly better rank replaces the grid, so the result is
    // never worse than the input.
    Attempt polish(Attempt best, Random& random) const {
        double best_rank = rank(best);
        for (int step = 0; step < r_.polish_steps; ++step) {
            std::vector<PlacedPoolWord> kept = best.placed;
            int remove = 1 + random.below(3);
            for (int k = 0; k < remove && kept.size() > 2; ++k) {
                kept.erase(kept.begin() + random.below(static_cast<int>(kept.size())));
            }
            // The remaining words keep their placement order. If they no longer stand on their
            // own, the step is used up without a change.
            auto start = rebuild(kept);
            if (!start) {
                continue;
            }
            for (Attempt& a : grow(std::move(*start), kPolishBeam, random)) {
                double r = rank(a);
                if (r > best_rank) {
                    best_rank = r;
                    best = std::move(a);
                }
            }
        }
        return best;
    }

    // The grid of these words placed in this order, if it is still clean and
    // connected without the words taken out.
    std::optional<State> rebuild(const std::vector<PlacedPoolWord>& words) const {
        State s{Board(r_.width, r_.height), Attempt{}, std::vector<bool>(pool_.size()), 0};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PlacedPoolWord& p = words[i];
            // Crossings are counted again, since a word may have lost some with the words removed.
            int crossings = s.board.fit(pool_[p.word].letters, p.x, p.y, p.across);
            // A placement can fail now although it was clean before. Say one across word ends at
            // (3, 1), another starts at (3, 2), and a down word joined them; without the down
            // word, the second across word would put a new letter right under the first.
            if (crossings < 0) {
                return std::nullopt;
            }
            commit(s.board, s.attempt, s.used, p, crossings);
            s.score += value(s.attempt, p, crossings);
        }
        if (!connected(s.attempt.placed)) {
            return std::nullopt;
        }
        return s;
    }

    // Union-find over the words: those sharing a cell are merged into one group, and the grid is
    // connected if every word ends up in the group of word 0. Lying side by side does not join
    // words, only a common cell does.
    bool connected(const std::vector<PlacedPoolWord>& words) const {
        std::map<std::pair<int, int>, std::vector<int>> owners;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const PlacedPoolWord& p = words[i];
            for (int k = 0; k < static_cast<int>(pool_[p.word].letters.size()); ++k) {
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

    // Each round adds one word to every surviving grid. Acceptable grids are collected along the
    // way, not just at the end, because a later word can spoil a limit such as the letter count.
    std::vector<Attempt> grow(State start, int width, Random& random) const {
        std::vector<Attempt> finished;
        std::vector<State> beam;
        beam.push_back(std::move(start));
        while (!beam.empty()) {
            std::vector<Move> moves;
            for (std::size_t s = 0; s < beam.size(); ++s) {
                collect_moves(beam[s], static_cast<int>(s), random, moves);
            }
            // When nothing can be added any more, even unacceptable grids are handed back, so that
            // polish() has something to start from and run() can report their word count.
            for (const State& s : beam) {
                if (moves.empty() || acceptable(s.attempt)) {
                    finished.push_back(s.attempt);
                }
            }
            if (moves.empty()) {
                break;
            }
            std::sort(moves.begin(), moves.end(),
                      [](const Move& a, const Move& b) { return a.score > b.score; });
            std::vector<State> next;
            std::vector<double> rank;
            std::vector<std::vector<std::pair<int, int>>> seen;
            for (const Move& m : moves) {
                // Moves come best first, so this stops after the strongest distinct children: a
                // beam of 40 looks at up to 120 of them before pruning.
                if (static_cast<int>(next.size()) >= width * kLookahead) {
                    break;
                }
                // A copy, because several moves may start from the same grid.
                State child = beam[m.state];
                commit(child.board, child.attempt, child.used, m.placement, m.crossings);
                // Two paths to the same grid are one grid.
                std::vector<std::pair<int, int>> key;
                // An across word at x 3, y 2 becomes (2 * 16 + 3) * 2 + 1 = 71. Different cells
                // get different numbers as long as x stays within 1 to 16.
                for (const auto& p : child.attempt.placed) {
                    key.push_back({p.word, (p.y * 16 + p.x) * 2 + (p.across ? 1 : 0)});
                }
                // Sorting drops the order of placement, so the same words on the same cells
                // compare equal however they got there.
                std::sort(key.begin(), key.end());
                if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                    continue;
                }
                seen.push_back(std::move(key));
                // The move's score already contains the parent's score and the random part, so the
                // noise stays with the grid in later rounds.
                child.score = m.score;
                // A grid that still has room for many words grows further than
                // one that scored well but closed itself off.
                rank.push_back(m.score + kOpenWeight * open_words(child));
                next.push_back(std::move(child));
            }
            if (static_cast<int>(next.size()) > width) {
                // Indexes are sorted instead of grids, since rank and next are parallel lists and
                // must be read with the same index.
                std::vector<std::size_t> order(next.size());
                for (std::size_t i = 0; i < order.size(); ++i) {
                    order[i] = i;
                }
                std::stable_sort(order.begin(), order.end(),
                                 [&](std::size_t a, std::size_t b) { return rank[a] > rank[b]; });
                std::vector<State> kept;
                for (int i = 0; i < width; ++i) {
                    kept.push_back(std::move(next[order[i]]));
                }
                next = std::move(kept);
            }
            beam = std::move(next);
            // All grids in a beam hold the same number of words, so the first one speaks for the
            // rest.
            if (!beam.empty() &&
                static_cast<int>(beam.front().attempt.placed.size()) >= r_.max_words) {
                for (const State& s : beam) {
                    if (acceptable(s.attempt)) {
                        finished.push_back(s.attempt);
                    }
                }
                break;
            }
        }
        return finished;
    }

    // How many unused words could still go somewhere.
    int open_words(const State& s) const {
        // Counts words, not places: a word that fits in five spots adds 1.
        int count = 0;
        for (int i : usable_) {
            if (!s.used[i] && placeable(s, i)) {
                ++count;
            }
        }
        return count;
    }

    // Tries the same positions as collect_moves() but stops at the first that crosses something,
    // as a yes or no is enough here.
    bool placeable(const State& s, int i) const {
        const std::u32string& word = pool_[i].letters;
        int len = static_cast<int>(word.size());
        for (bool across : {true, false}) {
            if (!wants(across, s.attempt)) {
                continue;
            }
            for (int k = 0; k < len; ++k) {
                for (auto [x, y] : s.board.cells_with(word[k])) {
                    if (s.board.fit(word, across ? x - k : x, across ? y : y - k, across) >= 1) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // Starts a grid with one long word somewhere in the area.
    bool open(State& s, Random& random) const {
        std::vector<int> openers;
        std::size_t longest = 0;
        for (int i : usable_) {
            longest = std::max(longest, pool_[i].letters.size());
        }
        // Prefers theme words within two letters of the longest: if that is 10, lengths 8 to 10
        // qualify. Adding 2 on the left avoids an unsigned subtraction that could wrap.
        for (int i : usable_) {
            if (pool_[i].letters.size() + 2 >= longest && pool_[i].preferred) {
                openers.push_back(i);
            }
        }
        if (openers.empty()) {
            openers = usable_;
        }
        // A word may be too long for the direction drawn, so other draws follow; after 20 the
        // attempt gives up and build() returns no grids.
        for (int tries = 0; tries < 20 && !openers.empty(); ++tries) {
            int w = openers[random.below(static_cast<int>(openers.size()))];
            bool across = random.below(2) == 0;
            if (!wants(across, s.attempt)) {
                across = !across;
            }
            int len = static_cast<int>(pool_[w].letters.size());
            // The number of possible starting columns: a six-letter across word in a width of 9
            // has 9 - 6 + 1 = 4, while a down word has all 9.
            int span_x = r_.width - (across ? len : 1) + 1;
            int span_y = r_.height - (across ? 1 : len) + 1;
            if (span_x < 1 || span_y < 1) {
                continue;
            }
            PlacedPoolWord p{w, 1 + random.below(span_x), 1 + random.below(span_y), across};
            commit(s.board, s.attempt, s.used, p, 0);
            return true;
        }
        return false;
    }

    // Lists every clean, crossing placement of an unused word on this grid. The loops and the
    // random draws run in a fixed order, so a seed gives the same moves each time.
    void collect_moves(const State& s, int index, Random& random, std::vector<Move>& out) const {
        if (static_cast<int>(s.attempt.placed.size()) >= r_.max_words) {
            return;
        }
        for (int i : usable_) {
            if (s.used[i]) {
                continue;
            }
            const std::u32string& word = pool_[i].letters;
            int len = static_cast<int>(word.size());
            for (bool across : {true, false}) {
                if (!wants(across, s.attempt)) {
                    continue;
                }
                // Only positions that put one of its letters on a matching letter.
                for (int k = 0; k < len; ++k) {
                    for (auto [x, y] : s.board.cells_with(word[k])) {
                        // Moves the start back so that letter k lands on the cell: for k = 2 and
                        // cell (5, 3), an across word starts at (3, 3) and a down word at (5, 1).
                        int sx = across ? x - k : x;
                        int sy = across ? y : y - k;
                        int crossings = s.board.fit(word, sx, sy, across);
                        // A word crossing at several letters is found once per letter;
                        // keep it only from its first crossing.
                        if (crossings < 1 || first_crossing(s.board, word, sx, sy, across) != k) {
                            continue;
                        }
                        PlacedPoolWord p{i, sx, sy, across};
                        double v =
                            s.score + value(s.attempt, p, crossings) + random.unit() * kNoise;
                        out.push_back({index, p, crossings, v});
                    }
                }
            }
        }
    }

    // Must be asked before the word is placed; afterwards its own letters would all count as
    // crossings.
    static int first_crossing(const Board& b, const std::u32string& word, int x, int y,
                              bool across) {
        for (int k = 0; k < static_cast<int>(word.size()); ++k) {
            if (b.at(x + (across ? k : 0), y + (across ? 0 : k)) != 0) {
                return k;
            }
        }
        return -1;
    }

    // How much a placement helps: crossings make the grid solid, a long word
    // fills it, reaching an untouched edge makes it span its area.
    double value(const Attempt& a, const PlacedPoolWord& p, int crossings) const {
        // A preferred seven-letter word of rank 2 with two crossings gets 6 - 3.5 + 4 - 0.5 = 6,
        // before any bonus for edges.
        int len = static_cast<int>(pool_[p.word].letters.size());
        double v = kCrossingWeight * crossings + kLengthWeight * len;
        if (pool_[p.word].preferred) {
            v += 4.0;
        }
        v -= kLevelWeight * pool_[p.word].rank;
        if (r_.fill_area) {
            // Comparing the box with and without the word pays the bonus for an edge only to the
            // word that reaches it first.
            Extent e = a.extent;
            e.add(p, len);
            if (e.min_x == 1 && a.extent.min_x != 1) v += 3;
            if (e.min_y == 1 && a.extent.min_y != 1) v += 3;
            if (e.max_x == r_.width && a.extent.max_x != r_.width) v += 3;
            if (e.max_y == r_.height && a.extent.max_y != r_.height) v += 3;
        }
        return v;
    }

    // The one place where words enter a grid, keeping board, used and totals in step; a placement
    // that does not fit changes nothing. The caller passes the crossings because they can only be
    // counted before the letters are written.
    void commit(Board& board, Attempt& a, std::vector<bool>& used, const PlacedPoolWord& p,
                int crossings) const {
        const std::u32string& word = pool_[p.word].letters;
        if (board.fit(word, p.x, p.y, p.across) < 0) {
            return;
        }
        board.place(word, p.x, p.y, p.across);
        used[p.word] = true;
        a.placed.push_back(p);
        a.extent.add(p, static_cast<int>(word.size()));
        (p.across ? a.across : a.down)++;
        a.crossings += crossings;
        a.preferred += pool_[p.word].preferred ? 1 : 0;
        a.rank_sum += pool_[p.word].rank;
        a.letters = board.letter_count();
    }

    // The hard conditions on a finished grid. At least three words each way are required whatever
    // the request says, and filling the area means touching all four edges, not covering every
    // cell.
    bool acceptable(const Attempt& a) const {
        int n = static_cast<int>(a.placed.size());
        if (n < r_.min_words || n > r_.max_words) {
            return false;
        }
        if ((r_.across > 0 && a.across != r_.across) || (r_.down > 0 && a.down != r_.down)) {
            return false;
        }
        if (a.across < 3 || a.down < 3 || a.letters < r_.min_letters ||
            a.letters > r_.max_letters) {
            return false;
        }
        if (r_.fill_area && (a.extent.min_x != 1 || a.extent.min_y != 1 ||
                             a.extent.max_x != r_.width || a.extent.max_y != r_.height)) {
            return false;
        }
        return true;
    }

    // Ten words, 4 of them preferred, with 12 crossings, 50 letters and a rank sum of 20 score 100
    // + 24 + 24 + 10 - 10 = 148.
    double score(const Attempt& a) const {
        double n = static_cast<double>(a.placed.size());
        return 10.0 * n + 6.0 * a.preferred + 2.0 * a.crossings +
               0.2 * static_cast<double>(a.letters) - kGridLevelWeight * a.rank_sum;
    }

    Composition finish(const Attempt& a, int used) const {
        Composition c;
        c.attempts_used = used;
        c.found = true;
        c.most_words = static_cast<int>(a.placed.size());
        // Shift a free-standing layout to start at the top left.
        int dx = r_.fill_area ? 0 : a.extent.min_x - 1;
        // If the leftmost letter is in column 4, dx is 3: that column becomes 1, and a rightmost
        // column of 10 gives a width of 7.
        int dy = r_.fill_area ? 0 : a.extent.min_y - 1;
        for (PlacedPoolWord p : a.placed) {
            p.x -= dx;
            p.y -= dy;
            c.words.push_back(p);
        }
        // Across words come first, then each direction runs top to bottom and left to right,
        // replacing the order of placement.
        std::stable_sort(c.words.begin(), c.words.end(), [](const auto& l, const auto& r) {
            if (l.across != r.across) {
                return l.across;
            }
            return std::pair(l.y, l.x) < std::pair(r.y, r.x);
        });
        c.width = r_.fill_area ? r_.width : a.extent.max_x - dx;
        c.height = r_.fill_area ? r_.height : a.extent.max_y - dy;
        return c;
    }

    const std::vector<PoolWord>& pool_;
    const ComposeRequest& r_;
    std::vector<int> usable_;
};

}  // namespace

Composition compose_grid(const std::vector<PoolWord>& pool, const ComposeRequest& request) {
    return Composer(pool, request).run();
}

}  // namespace tools

namespace tools {
namespace {

class LatticeSearch {
  public:
    LatticeSearch(std::vector<int> words, const std::vector<PoolWord>& pool, int size)
        : words_(std::move(words)), pool_(pool), lines_((size + 1) / 2) {}

    bool run() { return choose_row(0); }
    const std::vector<int>& rows() const { return rows_; }
    const std::vector<int>& columns() const { return columns_; }

  private:
    char32_t letter(int word, int k) const { return pool_[word].letters[k]; }
    // A word may appear once in the whole lattice, as a row or as a column.
    bool taken(int word) const {
        return std::find(rows_.begin(), rows_.end(), word) != rows_.end() ||
               std::find(columns_.begin(), columns_.end(), word) != columns_.end();
    }

    // Column c (0-based line) must read the chosen rows' letters at its odd cells.
    bool column_fits(int word, int c) const {
        // Row r and column c meet at letter 2c of the row and letter 2r of the column: for r = 1
        // and c = 2, the column's letter 2 must equal the row's letter 4, counting from 0. Only
        // rows chosen so far are compared, so this also works halfway through.
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            if (letter(word, 2 * static_cast<int>(r)) != letter(rows_[r], 2 * c)) {
                return false;
            }
        }
        return true;
    }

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
            rows_.push_back(w);
            bool viable = true;
            // Drops a partial set of rows as soon as some column has no candidate left. Columns
            // are tested one by one, so two may count on the same word; choose_column() settles
            // that.
            for (int c = 0; c < lines_ && viable; ++c) {
                viable = some_column_fits(c);
            }
            if (viable && choose_row(r + 1)) {
                return true;
            }
            // Undoes the choice before the next word is tried, as taken() and column_fits() read
            // rows_.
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
        // Every line spans the full side, so only words of exactly this length can take part.
        if (static_cast<int>(pool[i].letters.size()) == size) {
            words.push_back(static_cast<int>(i));
        }
    }
    // Theme words first, the commoner first within each, ties in an order the seed decides.
    Random random(seed);
    // A shuffle from the end down; the stable sort after it keeps this order among words that tie.
    for (std::size_t i = words.size(); i > 1; --i) {
        std::swap(words[i - 1], words[random.below(static_cast<int>(i))]);
    }
    // false sorts before true, so negating preferred puts the preferred words in front. The search
    // returns the first solution it meets, so this order steers which words are used.
    std::stable_sort(words.begin(), words.end(), [&](int l, int r) {
        return std::pair(!pool[l].preferred, pool[l].rank) <
               std::pair(!pool[r].preferred, pool[r].rank);
    });
    Composition c;
    c.attempts_used = 1;
    LatticeSearch search(words, pool, size);
    // An even size is refused: with 6, the lines would be 1, 3 and 5, leaving the last one off the
    // edge.
    if (size % 2 == 0 || !search.run()) {
        return c;
    }
    c.found = true;
    c.width = c.height = size;
    for (std::size_t k = 0; k < search.rows().size(); ++k) {
        c.words.push_back({search.rows()[k], 1, 1 + 2 * static_cast<int>(k), true});
    }
    for (std::size_t k = 0; k < search.columns().size(); ++k) {
        c.words.push_back({search.columns()[k], 1 + 2 * static_cast<int>(k), 1, false});
    }
    c.most_words = static_cast<int>(c.words.size());
    return c;
}

}  // namespace tools
