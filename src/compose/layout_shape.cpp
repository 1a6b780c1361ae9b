/*
 * Measures patterns of letter cells and searches for one that meets the wanted counts. find_shape
 * flips one random cell at a time and weighs each result by cost(), the distance from validity,
 * plus a small charge for shared_cells(). It accepts some worsening moves while the temperature is
 * high, and remembers the best valid shape apart from the one it is wandering through. slots()
 * later lists the runs of the finished shape, using the same scan by which cost() counts them.
 */
#include "compose/layout_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace compose {
namespace {

constexpr double kSharedCellWeight = 1.0;
// Steps the search may go on without bettering its best valid shape.
constexpr int kPolishSteps = 3000;

}  // namespace

std::vector<Slot> Shape::slots() const {
    std::vector<Slot> out;
    for (bool across : {true, false}) {
        int lines = across ? h_ : w_;
        int span = across ? w_ : h_;
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            // k goes one past the end so that a run touching the edge is closed too. Cells 2 to 4
            // filled in a span of 5 close at k = 5 with run 3, so start is 2.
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

// Adds penalties for wrong counts, for lengths the pool cannot supply, for lone letters and for
// separate pieces. Each term is zero or more, so the total is 0 only when all of them are met.
int Shape::cost(int across, int down, const std::vector<int>& capacity) const {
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
                    // Runs of 15 letters or more share the last bucket.
                    ++runs[static_cast<std::size_t>(std::min(run, 15))];
                }
                run = 0;
            }
        }
    }
    // With 5 across and 3 down where 4 and 4 are wanted, this gives 3 * (1 + 1) = 6.
    int cost = 3 * (std::abs(a - across) + std::abs(d - down));
    for (std::size_t n = 0; n < capacity.size() && n < runs.size(); ++n) {
        // Three runs of a length with capacity 1 add 2 * 2 = 4.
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
    // A blank shape has 0 components, which would otherwise lower the cost by 4.
    if (letters > 0) {
        cost += 4 * (components() - 1);
    }
    return cost;
}

int Shape::shared_cells() const {
    int n = 0;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (at(x, y) && (at(x - 1, y) || at(x + 1, y)) && (at(x, y - 1) || at(x, y + 1))) {
                ++n;
            }
        }
    }
    return n;
}

// A flood fill from each unseen letter cell. The arrays are fixed, so the box may have at most 256
// cells; a cell is marked when pushed, so it enters the stack only once.
int Shape::components() const {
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
            const std::array<std::pair<int, int>, 4> steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
            for (auto [dx, dy] : steps) {
                int nx = x + dx;
                int ny = y + dy;
                int nk = ny * w_ + nx;
                // at() rejects neighbours outside the box first, so nk is used as an index only
                // when it is valid.
                if (at(nx, ny) && !seen[static_cast<std::size_t>(nk)]) {
                    seen[static_cast<std::size_t>(nk)] = 1;
                    stack[static_cast<std::size_t>(top++)] = nk;
                }
            }
        }
    }
    return count;
}

// Among valid shapes, fewer cells shared by two words leave the fill more
// freedom, so the search goes on a while after its first valid shape and
// keeps the loosest.
bool find_shape(Shape& shape, int across, int down, const std::vector<int>& capacity,
                Random& random) {
    // One point of cost weighs as much as ten shared cells. In a valid shape only the shared cells
    // remain.
    auto energy = [&](const Shape& s, int& hard) {
        hard = s.cost(across, down, capacity);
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
        // Equal or better is always taken. A rise of 10 passes with chance exp(-0.5), about 61%,
        // at temperature 20, but practically never at 0.5.
        if (next <= e || random.unit() < std::exp((e - next) / temperature)) {
            e = next;
            hard = next_hard;
        } else {
            // Flipping the same cell again undoes the move; e and hard still describe the shape.
            shape.flip(x, y);
        }
        if (hard == 0 && (!best || e < best_e)) {
            best = shape;
            best_e = e;
            since_valid = 0;
        }
        // since_valid stays at -1 until a valid shape turns up, so this early stop cannot come
        // before one exists.
        if (since_valid >= 0 && ++since_valid > kPolishSteps) {
            break;
        }
        // Cooling from 20 reaches the floor of 0.5 after about 18,400 steps.
        temperature = std::max(0.5, temperature * 0.9998);
    }
    if (!best) {
        return false;
    }
    // The walk may have moved on to a worse or invalid shape since the best was saved.
    shape = *best;
    return true;
}

}  // namespace compose
