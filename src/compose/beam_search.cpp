/*
 * Grows crossword grids by adding one crossing word at a time to a set of partial grids and
 * keeping the best-ranked results. build() opens a random grid, hands it to grow() and polishes
 * the highest-ranked result; rebuild() replays a given list of placements instead. Inside grow(),
 * collect_moves() lists scored moves without copying a grid, and a parent is copied and changed by
 * commit() just for the moves taken up. The search object does not change after construction: what
 * varies lives in the GridState values and the caller's Random.
 */
#include "compose/beam_search.h"

#include <algorithm>

#include "compose/polish.h"

namespace compose {
namespace {

// Scale of the random term added to each move's score. It outweighs a single crossing (3 in the
// catalogue's judge), so runs with different random numbers explore different grids.
constexpr double kNoise = 8.0;
// Candidates per beam slot whose room for further words is counted.
constexpr int kLookahead = 3;

}  // namespace

// The pool, request and judge are held by reference and must outlive the search. usable_ keeps
// pool indices, not words, so an index means the same in used, in placements and in the judge.
BeamSearch::BeamSearch(const std::vector<PoolWord>& pool, const ComposeRequest& request,
                       const GridJudge& judge, Deadline deadline)
    : pool_(pool), r_(request), judge_(judge), deadline_(deadline) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        int len = static_cast<int>(pool[i].letters.size());
        // A word longer than one side stays usable if it fits along the other; the bounds check in
        // fit() later rules out the wrong direction.
        if (len >= 2 && (len <= r_.width || len <= r_.height)) {
            usable_.push_back(static_cast<int>(i));
        }
    }
}

GridState BeamSearch::empty() const {
    return GridState{Board(r_.width, r_.height), Attempt{}, std::vector<bool>(pool_.size()), 0};
}

std::vector<Attempt> BeamSearch::build(Random& random) const {
    GridState start = empty();
    if (!open(start, random)) {
        return {};
    }
    std::vector<Attempt> finished = grow(std::move(start), r_.beam_width, random);
    // Points into finished, so nothing may be appended until polish() has read it. The argument is
    // worked out before push_back can move the elements. On equal rank the earlier grid stays.
    const Attempt* fullest = nullptr;
    for (const Attempt& a : finished) {
        if (fullest == nullptr || judge_.rank(a) > judge_.rank(*fullest)) {
            fullest = &a;
        }
    }
    if (fullest != nullptr && r_.polish_steps > 0) {
        finished.push_back(polish(*this, *fullest, r_.polish_steps, random));
    }
    return finished;
}

// Replays the placements on a fresh board, counting crossings anew because a word taken out may
// have supplied some of them. The first word that no longer fits ends it with nullopt.
std::optional<GridState> BeamSearch::rebuild(const std::vector<PlacedPoolWord>& words) const {
    GridState s = empty();
    for (const PlacedPoolWord& p : words) {
        int crossings = s.board.fit(pool_[p.word].letters, p.x, p.y, p.across);
        if (crossings < 0) {
            return std::nullopt;
        }
        commit(s, p, crossings);
        s.score += judge_.value(s.attempt, p, crossings);
    }
    // fit() accepts a word that touches nothing and returns 0, so a list with a linking word
    // removed can pass the loop and still be in two pieces.
    if (!connected(pool_, s.attempt.placed)) {
        return std::nullopt;
    }
    return s;
}

// Each round adds exactly one word to every surviving grid, so all grids in the beam hold equally
// many words. The result can be empty when the last round reaches max_words without an acceptable
// grid.
std::vector<Attempt> BeamSearch::grow(GridState start, int width, Random& random) const {
    std::vector<Attempt> finished;
    std::vector<GridState> beam;
    beam.push_back(std::move(start));
    std::vector<Move> moves;  // kept from step to step, with its room
    while (!beam.empty()) {
        if (deadline_.passed()) {
            // Out of time: what has grown so far is what there is.
            for (const GridState& s : beam) {
                finished.push_back(s.attempt);
            }
            break;
        }
        moves.clear();
        // Moves from all grids go into one list and compete together, so one strong parent may
        // supply many children and a weak one none.
        for (std::size_t s = 0; s < beam.size(); ++s) {
            collect_moves(beam[s], static_cast<int>(s), random, moves);
        }
        for (const GridState& s : beam) {
            // An acceptable grid is recorded and still grows on, since a larger one may rank
            // higher. When no grid has a move left, all are recorded, acceptable or not, so the
            // caller still gets the furthest ones.
            if (moves.empty() || judge_.acceptable(s.attempt)) {
                finished.push_back(s.attempt);
            }
        }
        if (moves.empty()) {
            break;
        }
        // Best first, so the cap below cuts the weakest moves, and of two moves leading to the
        // same grid the higher scored one is kept.
        std::sort(moves.begin(), moves.end(),
                  [](const Move& a, const Move& b) { return a.score > b.score; });
        std::vector<GridState> next;
        std::vector<double> rank;
        std::vector<std::vector<std::pair<int, int>>> seen;
        for (const Move& m : moves) {
            // With a width of 12 this stops at 36 distinct children, which bounds both the board
            // copies and the calls to open_words().
            if (static_cast<int>(next.size()) >= width * kLookahead) {
                break;
            }
            // Two paths to the same grid are one grid: known by its words and
            // their places (every board is narrower than 256), before the
            // parent is copied for it.
            const GridState& parent = beam[static_cast<std::size_t>(m.state)];
            std::vector<std::pair<int, int>> key;
            key.reserve(parent.attempt.placed.size() + 1);
            auto code = [](const PlacedPoolWord& p) {
                // Packs position and direction into one number: x = 3, y = 2, across gives (2 *
                // 256 + 3) * 2 + 1 = 1031. An x of 256 or more would run into the next row's
                // codes.
                return std::pair(p.word, (p.y * 256 + p.x) * 2 + (p.across ? 1 : 0));
            };
            for (const auto& p : parent.attempt.placed) {
                key.push_back(code(p));
            }
            key.push_back(code(m.placement));
            // Sorting removes the order of placement, so A then B and B then A give the same key.
            std::sort(key.begin(), key.end());
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                continue;
            }
            seen.push_back(std::move(key));
            GridState child = parent;
            commit(child, m.placement, m.crossings);
            // The move's score is the parent's total plus this word's value and noise, so the
            // noise of earlier steps stays with a grid for the rest of its growth.
            child.score = m.score;
            // A grid that still has room for many words grows further than
            // one that scored well but closed itself off.
            const double room = judge_.room_weight();
            // The room bonus decides who survives this round but is not added to child.score, so
            // it does not pile up. A zero weight skips open_words(), which tries the unused words
            // all over the board.
            rank.push_back(room == 0 ? m.score : m.score + room * open_words(child));
            next.push_back(std::move(child));
        }
        if (static_cast<int>(next.size()) > width) {
            // Sorts indices instead of grids, so that boards are moved once, and only those that
            // are kept.
            std::vector<std::size_t> order(next.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return rank[a] > rank[b]; });
            std::vector<GridState> kept;
            kept.reserve(static_cast<std::size_t>(width));
            for (int i = 0; i < width; ++i) {
                kept.push_back(std::move(next[order[i]]));
            }
            next = std::move(kept);
        }
        beam = std::move(next);
        // The front grid speaks for the whole beam because all hold the same number of words.
        // Without this exit the next round would find no moves and record unacceptable grids too.
        if (!beam.empty() && static_cast<int>(beam.front().attempt.placed.size()) >= r_.max_words) {
            for (const GridState& s : beam) {
                if (judge_.acceptable(s.attempt)) {
                    finished.push_back(s.attempt);
                }
            }
            break;
        }
    }
    return finished;
}

// A count of 0 in the request leaves that direction unlimited; otherwise a word is wanted until
// the count is reached.
bool BeamSearch::wants(bool across, const Attempt& a) const {
    if (across && r_.across > 0) {
        return a.across < r_.across;
    }
    if (!across && r_.down > 0) {
        return a.down < r_.down;
    }
    return true;
}

// Expects an empty grid. Returns false after 20 draws without a word that fits its drawn
// direction, or at once when the judge offers no openers.
bool BeamSearch::open(GridState& s, Random& random) const {
    std::vector<int> openers = judge_.openers(usable_);
    for (int tries = 0; tries < 20 && !openers.empty(); ++tries) {
        int w = openers[random.below(static_cast<int>(openers.size()))];
        bool across = random.below(2) == 0;
        if (!wants(across, s.attempt)) {
            across = !across;
        }
        int len = static_cast<int>(pool_[w].letters.size());
        // Number of possible start columns: a 7-letter across word on a width of 10 has 10 - 7 + 1
        // = 4, so x runs from 1 to 4 and the last start ends on column 10. Below 1 the word is too
        // long for this direction, and another draw is made.
        int span_x = r_.width - (across ? len : 1) + 1;
        int span_y = r_.height - (across ? 1 : len) + 1;
        if (span_x < 1 || span_y < 1) {
            continue;
        }
        PlacedPoolWord p{w, 1 + random.below(span_x), 1 + random.below(span_y), across};
        commit(s, p, 0);
        return true;
    }
    return false;
}

// Appends to out without clearing it, tagging each move with index, the parent's position in the
// beam. The beam must therefore keep its order until the moves have been used.
void BeamSearch::collect_moves(const GridState& s, int index, Random& random,
                               std::vector<Move>& out) const {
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
                    // Steps back k cells from the matching cell to find where the word would
                    // start. That may lie off the board, which fit() refuses.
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
                        s.score + judge_.value(s.attempt, p, crossings) + random.unit() * kNoise;
                    out.push_back({index, p, crossings, v});
                }
            }
        }
    }
}

int BeamSearch::open_words(const GridState& s) const {
    int count = 0;
    for (int i : usable_) {
        if (!s.used[i] && placeable(s, i)) {
            ++count;
        }
    }
    return count;
}

// Uses the same test as collect_moves() but stops at the first place found, so repeated finds of
// one position need no filtering.
bool BeamSearch::placeable(const GridState& s, int i) const {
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

void BeamSearch::commit(GridState& s, const PlacedPoolWord& p, int crossings) const {
    const std::u32string& word = pool_[p.word].letters;
    // A placement that does not fit leaves the state untouched and reports nothing, so callers
    // test with fit() first. The check has to precede place(): afterwards the word's own cells
    // would make fit() refuse it.
    if (s.board.fit(word, p.x, p.y, p.across) < 0) {
        return;
    }
    s.board.place(word, p.x, p.y, p.across);
    s.used[p.word] = true;
    Attempt& a = s.attempt;
    a.placed.push_back(p);
    a.extent.add(p, static_cast<int>(word.size()));
    (p.across ? a.across : a.down)++;
    a.crossings += crossings;
    a.preferred += pool_[p.word].preferred ? 1 : 0;
    a.rank_sum += pool_[p.word].rank;
    // Taken from the board instead of adding the word's length, because a crossed cell is shared
    // and counts once.
    a.letters = s.board.letter_count();
}

}  // namespace compose
