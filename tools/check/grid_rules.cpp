/*
 * Tests a puzzle definition against the rules for its words, clues and layout. The definition is
 * first turned into a grid; its letters are then placed in a map from position to cell, where each
 * cell remembers the across and down word that cover it. The later checks read area, blanks, stray
 * neighbours and connection from that map, so placing must come before them. A broken rule adds an
 * issue and the run goes on; only a definition that gives no grid ends it early.
 */
#include "tools/check/grid_rules.h"

#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include "game/board/board_geometry.h"
#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"

namespace tools {
namespace {

// Limits both width and height. The message in check_area spells the limit out as 13 x 13, so the
// two must change together.
constexpr int kMaxColumn = game::MAX_GRID_SIZE;
// The message in check_fit writes this edge and the next as 540 and 612.
constexpr float kScreenRight = game::theme::SCREEN_W;
constexpr float kBoardBottom = game::theme::BOARD_BOTTOM;

// A position covered by at least one word. With both indexes set it is a crossing, and letter 0
// means that nothing has been written yet.
struct Cell {
    char32_t letter = 0;
    int across = -1;  // index into PuzzleGrid::across, -1 if none
    int down = -1;
};

using CellMap = std::map<std::pair<int, int>, Cell>;

// Holds the state of a single run: run() moves the issues out at the end, so an object serves for
// one call. It keeps a reference to the definition, which must outlive it.
class RuleRun {
  public:
    RuleRun(const game::PuzzleDefinition& d) : d_(d) {}

    std::vector<Issue> run() {
        auto grid = grid_of(d_, issues_);
        if (!grid) {
            // A member is not moved implicitly on return, so std::move is what avoids copying the
            // list.
            return std::move(issues_);
        }
        grid_ = std::move(*grid);
        check_texts();
        check_answers();
        check_counts();
        // Fills cells_, which the four checks after it read; check_fit needs only the area and the
        // definition.
        place_letters();
        check_area();
        check_blanks();
        check_cleanliness();
        check_connection();
        check_fit();
        return std::move(issues_);
    }

  private:
    void add(Fault fault, std::string message) {
        issues_.push_back({d_.puzzle_number, fault, std::move(message)});
    }

    static std::string name(const GridWord& w) {
        return std::to_string(w.number) + (w.across ? " across" : " down") + " (" +
               encode_utf8(w.answer) + ")";
    }

    // Across words come first, then down words. check_connection numbers the words the same way
    // and relies on it to name them. The pointers lead into grid_, whose lists must not change
    // while they are in use.
    std::vector<const GridWord*> all_words() const {
        std::vector<const GridWord*> out;
        for (const auto& w : grid_.across) {
            out.push_back(&w);
        }
        for (const auto& w : grid_.down) {
            out.push_back(&w);
        }
        return out;
    }

    void check_texts() {
        if (d_.theme.empty()) {
            add(Fault::EmptyText, "theme is empty");
        }
        auto clues = [&](const std::vector<std::string>& list, std::size_t words, const char* dir) {
            if (list.size() != words) {
                add(Fault::ClueCount, std::string(dir) + " has " + std::to_string(words) +
                                          " words but " + std::to_string(list.size()) + " clues");
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                // Catches an empty clue as well as one made only of spaces, since neither has
                // another character to find.
                if (list[i].find_first_not_of(' ') == std::string::npos) {
                    add(Fault::EmptyText,
                        std::string(dir) + " clue " + std::to_string(i + 1) + " is empty");
                }
            }
        };
        clues(d_.accross_clue_list, grid_.across.size(), "across");
        clues(d_.down_clue_list, grid_.down.size(), "down");
    }

    void check_answers() {
        for (const GridWord* w : all_words()) {
            if (w->answer.size() < 2 || w->answer.size() > 12) {
                add(Fault::AnswerForm, name(*w) + " is not 2 to 12 letters long");
            }
            for (char32_t c : w->answer) {
                if (!is_answer_letter(c)) {
                    add(Fault::AnswerForm, name(*w) + " has a letter outside the keyboard's 32");
                    // One issue per answer is enough, however many of its letters are wrong.
                    break;
                }
            }
        }
    }

    void check_counts() {
        auto a = grid_.across.size();
        auto dn = grid_.down.size();
        // The totals follow from the limits per direction, 3 + 3 = 6 and 14 + 14 = 28, so a change
        // to one set calls for a change to the other and to the message.
        if (a < 3 || a > 14 || dn < 3 || dn > 14 || a + dn < 6 || a + dn > 28) {
            add(Fault::WordCount, std::to_string(a) + " across and " + std::to_string(dn) +
                                      " down words (3 to 14 each, 6 to 28 in all)");
        }
    }

    void place_letters() {
        // One loop serves both lists, across first. With 4 across and 3 down words, i = 5 is the
        // down word at index 1.
        for (std::size_t i = 0; i < grid_.across.size() + grid_.down.size(); ++i) {
            bool across = i < grid_.across.size();
            int index = static_cast<int>(across ? i : i - grid_.across.size());
            const GridWord& w = across ? grid_.across[index] : grid_.down[index];
            for (std::size_t k = 0; k < w.answer.size(); ++k) {
                int x = w.start.x + (across ? static_cast<int>(k) : 0);
                int y = w.start.y + (across ? 0 : static_cast<int>(k));
                // operator[] creates the cell on the first visit, with no letter and both indexes
                // at -1.
                Cell& cell = cells_[{x, y}];
                int& slot = across ? cell.across : cell.down;
                std::string where = cell_text(x, y);
                // A filled slot means that another word of the same direction already covers this
                // position. The earlier word keeps the cell, and this letter is not placed.
                if (slot >= 0) {
                    const GridWord& other = across ? grid_.across[slot] : grid_.down[slot];
                    add(Fault::SharedCell, name(w) + " and " + name(other) + " share " + where);
                    continue;
                }
                slot = index;
                // This word's own slot was free until now, so a letter already present was placed
                // by a word of the other direction, and that direction's index is valid for the
                // look-up below.
                if (cell.letter != 0 && cell.letter != w.answer[k]) {
                    const GridWord& other =
                        across ? grid_.down[cell.down] : grid_.across[cell.across];
                    add(Fault::CrossingMismatch, name(w) + " and " + name(other) + " cross at " +
                                                     where + " with different letters");
                }
                // After a mismatch the later letter stays. The checks that follow use only
                // positions and word indexes, so they are not affected by which letter won.
                cell.letter = w.answer[k];
            }
        }
    }

    void check_area() {
        const game::GridSize& area = grid_.area;
        // Only a grid with word_lists set has to be square.
        if (grid_.word_lists && area.width != area.height) {
            add(Fault::OutsideArea, "the area is " + std::to_string(area.width) + " x " +
                                        std::to_string(area.height) + ", not square");
        }
        if (area.width < 1 || area.height < 1 || area.width > kMaxColumn ||
            area.height > kMaxColumn) {
            add(Fault::OutsideArea, "the area must lie within 13 x 13");
        }
        // The minimums start beyond the largest column and the maximums at 0, so a grid without
        // letters also fails the edge test below.
        int min_x = kMaxColumn + 1, min_y = kMaxColumn + 1, max_x = 0, max_y = 0;
        for (const auto& [pos, cell] : cells_) {
            auto [x, y] = pos;
            // Positions count from 1, so the last valid column equals the width.
            if (x < 1 || y < 1 || x > area.width || y > area.height) {
                add(Fault::OutsideArea, "letter at " + cell_text(x, y) + " lies outside the area");
            }
            min_x = std::min(min_x, x);
            min_y = std::min(min_y, y);
            max_x = std::max(max_x, x);
            max_y = std::max(max_y, y);
        }
        // The letters must span the area exactly: in a 10 x 10 area whose rightmost letter is in
        // column 9, max_x is 9 and the area counts as not reached.
        if (min_x != 1 || min_y != 1 || max_x != area.width || max_y != area.height) {
            add(Fault::AreaNotReached, "the words do not reach every edge of the " +
                                           std::to_string(area.width) + " x " +
                                           std::to_string(area.height) + " area");
        }
        // A crossing is one entry in the map, so two five-letter words that cross make 9 cells,
        // not 10.
        if (grid_.word_lists && (cells_.size() < 21 || cells_.size() > 120)) {
            add(Fault::LetterCount,
                std::to_string(cells_.size()) + " letter cells (21 to 120 allowed)");
        }
    }

    // Explicit blanks (1001 and the layouts) must be exactly the area's other cells.
    void check_blanks() {
        // An empty list is still checked when the definition sets blanks or grid_layout; every
        // position in the area without a letter is then reported.
        if (grid_.blanks.empty() && !d_.blanks && !d_.grid_layout) {
            return;
        }
        std::set<std::pair<int, int>> blanks;
        for (const game::GridPoint& b : grid_.blanks) {
            // insert runs first in the condition, so a blank that lies on a letter is still
            // recorded, and second is false when the position was listed before.
            if (!blanks.insert({b.x, b.y}).second || cells_.contains({b.x, b.y})) {
                add(Fault::Blanks, "blank at (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                                       ") is listed twice or holds a letter");
            }
        }
        for (int y = 1; y <= grid_.area.height; ++y) {
            for (int x = 1; x <= grid_.area.width; ++x) {
                if (!cells_.contains({x, y}) && !blanks.contains({x, y})) {
                    add(Fault::Blanks,
                        "cell " + cell_text(x, y) + " is neither a letter nor a listed blank");
                }
            }
        }
    }

    // Two neighbouring letters must belong to one word of that direction,
    // otherwise the player sees a letter run that no clue asks for.
    void check_cleanliness() {
        // Looking only right and down is enough: each neighbouring pair is met once, from its left
        // or upper cell.
        for (const auto& [pos, cell] : cells_) {
            auto [x, y] = pos;
            if (auto right = cells_.find({x + 1, y}); right != cells_.end()) {
                // The test for a negative index is needed because two cells without an across word
                // both hold -1 and would otherwise compare as equal.
                if (cell.across < 0 || cell.across != right->second.across) {
                    add(Fault::StrayAdjacency, "letters at " + cell_text(x, y) +
                                                   " and to their right share no across word");
                }
            }
            if (auto below = cells_.find({x, y + 1}); below != cells_.end()) {
                // The same rule for down words, with the same need to rule out -1 first.
                if (cell.down < 0 || cell.down != below->second.down) {
                    add(Fault::StrayAdjacency,
                        "letters at " + cell_text(x, y) + " and below share no down word");
                }
            }
        }
    }

    void check_connection() {
        std::size_t n = grid_.across.size() + grid_.down.size();
        if (n == 0) {
            return;
        }
        // A union-find over the words, in which each word starts as its own group and every
        // crossing joins two. Across words take the first numbers and down words follow, offset by
        // the across count.
        std::vector<std::size_t> parent(n);
        std::iota(parent.begin(), parent.end(), 0);
        auto find = [&](std::size_t i) {
            while (parent[i] != i) {
                // Points each visited word at its grandparent, which shortens the chains for later
                // look-ups.
                i = parent[i] = parent[parent[i]];
            }
            return i;
        };
        std::vector<bool> crossed(n, false);
        for (const auto& [pos, cell] : cells_) {
            if (cell.across >= 0 && cell.down >= 0) {
                std::size_t a = static_cast<std::size_t>(cell.across);
                std::size_t b = grid_.across.size() + static_cast<std::size_t>(cell.down);
                crossed[a] = crossed[b] = true;
                // Links the roots, not the words themselves, so that whole groups merge.
                parent[find(a)] = find(b);
            }
        }
        auto words = all_words();
        std::set<std::size_t> groups;
        for (std::size_t i = 0; i < n; ++i) {
            groups.insert(find(i));
            if (!crossed[i]) {
                add(Fault::Uncrossed, name(*words[i]) + " crosses no other word");
            }
        }
        // A word without a crossing remains a group of its own, so next to other words it leads to
        // this issue as well as its own.
        if (groups.size() > 1) {
            add(Fault::Disconnected,
                "the words fall into " + std::to_string(groups.size()) + " unconnected groups");
        }
    }

    void check_fit() {
        // The side of a cell on screen after zooming. With a pitch of 40, a grid at x = 20 that is
        // 13 wide ends at 20 + 13 * 40 = 540.
        float pitch = game::theme::CELL * game::zoom_scale(d_.zoom_steps);
        float right = static_cast<float>(d_.grid_position.x) + grid_.area.width * pitch;
        float bottom = static_cast<float>(d_.grid_position.y) + grid_.area.height * pitch;
        // The small tolerance lets a grid that ends exactly on the edge pass in spite of float
        // rounding.
        if (right > kScreenRight + 1e-3f || bottom > kBoardBottom + 1e-3f) {
            add(Fault::OffScreen, "the grid ends at (" + std::to_string(right) + ", " +
                                      std::to_string(bottom) + "), beyond (540, 612)");
        }
    }

    const game::PuzzleDefinition& d_;
    PuzzleGrid grid_;
    // Sorted by x and then y, so issues found while walking the cells come out column by column,
    // in the same order on each run.
    CellMap cells_;
    std::vector<Issue> issues_;
};

}  // namespace

std::vector<Issue> check_grid_rules(const game::PuzzleDefinition& definition) {
    return RuleRun(definition).run();
}

}  // namespace tools
