/*
 * Reduces a puzzle definition to one PuzzleGrid of words, blanks and area, whether it was written
 * as word lists or as a prebuilt layout. grid_of picks the path. Word lists are copied over with
 * numbers counted from 1, while a layout goes through grid_from_layout, which turns positions into
 * cells, groups the letters by word number and has collect_words rebuild and check the words.
 * Layout faults are added to the caller's issues, and then no grid is returned. cell_centre and
 * cell_at convert in opposite directions between cells counted from 1 and layout units.
 */
#include "tools/check/puzzle_grid.h"

#include <cmath>
#include <map>
#include <set>

#include "game/theme.h"
#include "tools/check/utf8.h"

namespace tools {
namespace {

struct LayoutLetter {
    int index = 0;
    game::GridPoint cell;
    char32_t letter = 0;
};

void fail(std::vector<Issue>& issues, int number, std::string message) {
    issues.push_back({number, Fault::Layout, std::move(message)});
}

std::string describe(game::GridPoint p) {
    return cell_text(p.x, p.y);
}

// Both coordinates must hit a cell centre; one that does not is enough to refuse the position.
std::optional<game::GridPoint> cell_of(game::LayoutPosition p) {
    auto x = cell_at(p.x);
    auto y = cell_at(p.y);
    if (!x || !y) {
        return std::nullopt;
    }
    return game::GridPoint{*x, *y};
}

// Turns one direction's numbered letters into words, or reports why it cannot.
bool collect_words(const std::map<int, std::vector<LayoutLetter>>& numbered, bool across,
                   int puzzle_number, std::vector<GridWord>& out, std::vector<Issue>& issues) {
    const char* direction = across ? "across" : "down";
    int expected_number = 1;
    bool ok = true;
    for (const auto& [number, letters] : numbered) {
        // The map hands out numbers in ascending order, so they must run 1, 2, 3: with 1, 2, 4 the
        // third pass expects 3 and finds 4. The function returns at once because after one gap the
        // later numbers would be off too.
        if (number != expected_number++) {
            fail(issues, puzzle_number,
                 std::string(direction) + " word numbers skip to " + std::to_string(number));
            return false;
        }
        // Sorts the letters by index, whatever order the squares came in. emplace refuses a second
        // letter at the same index and keeps the first.
        std::map<int, LayoutLetter> by_index;
        for (const LayoutLetter& l : letters) {
            if (!by_index.emplace(l.index, l).second) {
                fail(issues, puzzle_number,
                     std::string(direction) + " word " + std::to_string(number) +
                         " has two letters at index " + std::to_string(l.index));
                ok = false;
            }
        }
        GridWord word;
        word.across = across;
        word.number = number;
        int expected_index = 1;
        // Indexes must run from 1 without a gap. The start cell is therefore set on the first
        // pass, before any expected cell is worked out from it.
        for (const auto& [index, l] : by_index) {
            if (index != expected_index) {
                fail(issues, puzzle_number,
                     std::string(direction) + " word " + std::to_string(number) +
                         " misses letter index " + std::to_string(expected_index));
                ok = false;
                break;
            }
            if (index == 1) {
                word.start = l.cell;
            }
            // With a start at (3, 2), letter 4 must lie at (6, 2) in an across word, as 3 + 4 - 1
            // = 6, and at (3, 5) in a down word.
            game::GridPoint want = across ? game::GridPoint{word.start.x + index - 1, word.start.y}
                                          : game::GridPoint{word.start.x, word.start.y + index - 1};
            if (l.cell != want) {
                fail(issues, puzzle_number,
                     std::string(direction) + " word " + std::to_string(number) + " letter " +
                         std::to_string(index) + " is at " + describe(l.cell) + ", not " +
                         describe(want));
                ok = false;
            }
            word.answer.push_back(l.letter);
            ++expected_index;
        }
        // A faulty word is added too, but ok is false by then and grid_from_layout throws the
        // whole grid away.
        out.push_back(std::move(word));
    }
    return ok;
}

}  // namespace

std::string cell_text(int x, int y) {
    // Appended piece by piece: "(" + std::to_string(x) trips a false -Wrestrict in GCC 12.
    std::string out = "(";
    out += std::to_string(x);
    out += ", ";
    out += std::to_string(y);
    out += ')';
    return out;
}

// k counts from 1, so column 1 is centred at half a cell and column 3 at two and a half cells.
float cell_centre(int k) {
    return game::theme::CELL / 2 + game::theme::CELL * static_cast<float>(k - 1);
}

// Undoes cell_centre: a point at 2.5 cells gives 2.5 - 0.5 + 1 = 3. Positions are floats, so an
// error of up to a thousandth of a cell is accepted; a point further off a centre, or a cell
// outside 1 to 64, gives nothing.
std::optional<int> cell_at(float p) {
    float k = (p - game::theme::CELL / 2) / game::theme::CELL + 1.0f;
    float rounded = std::round(k);
    if (std::fabs(k - rounded) > 1e-3f || rounded < 1.0f || rounded > 64.0f) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// A fault sets ok to false but the loops go on, so one call can report many faults. Squares and
// blanks share the set of taken cells, so a blank on top of a letter is a fault as well.
std::optional<PuzzleGrid> grid_from_layout(const game::GridLayout& layout, int puzzle_number,
                                           std::vector<Issue>& issues) {
    std::map<int, std::vector<LayoutLetter>> across;
    std::map<int, std::vector<LayoutLetter>> down;
    std::set<std::pair<int, int>> taken;
    PuzzleGrid grid;
    grid.word_lists = false;
    bool ok = true;
    int max_x = 0;
    int max_y = 0;
    auto occupy = [&](game::GridPoint cell, const char* what) {
        if (!taken.insert({cell.x, cell.y}).second) {
            fail(issues, puzzle_number,
                 std::string(what) + " at " + describe(cell) + " lies on a cell already used");
            ok = false;
        }
        max_x = std::max(max_x, cell.x);
        max_y = std::max(max_y, cell.y);
    };
    for (const game::LayoutSquare& s : layout.squares) {
        auto cell = cell_of(s.position);
        if (!cell) {
            fail(issues, puzzle_number, "a square is not at a cell centre");
            ok = false;
            continue;
        }
        occupy(*cell, "square");
        // Decoding makes the size count characters, not bytes: a Cyrillic letter is two bytes in
        // UTF-8 but one element here.
        std::u32string letter = decode_utf8(s.label_text);
        if (letter.size() != 1) {
            fail(
                issues, puzzle_number,
                "square at " + describe(*cell) + " holds \"" + s.label_text + "\", not one letter");
            ok = false;
            continue;
        }
        // In each direction, number and index must be both zero or both set, and at least one
        // direction must be set. Number 3 with index 0 is refused, and so is a square with four
        // zeros.
        if ((s.accross_word_number == 0) != (s.accross_word_index == 0) ||
            (s.down_word_number == 0) != (s.down_word_index == 0) ||
            (s.accross_word_number == 0 && s.down_word_number == 0)) {
            fail(issues, puzzle_number, "square at " + describe(*cell) + " is in no word");
            ok = false;
            continue;
        }
        // A crossing square has both numbers set and adds its letter to both maps.
        if (s.accross_word_number != 0) {
            across[s.accross_word_number].push_back({s.accross_word_index, *cell, letter[0]});
        }
        if (s.down_word_number != 0) {
            down[s.down_word_number].push_back({s.down_word_index, *cell, letter[0]});
        }
    }
    for (const game::LayoutPosition& p : layout.blank_positions) {
        auto cell = cell_of(p);
        if (!cell) {
            fail(issues, puzzle_number, "a blank is not at a cell centre");
            ok = false;
            continue;
        }
        occupy(*cell, "blank");
        grid.blanks.push_back(*cell);
    }
    // The call stands left of && so that it runs even when ok is already false; the other way
    // round its faults would go unreported.
    ok = collect_words(across, true, puzzle_number, grid.across, issues) && ok;
    ok = collect_words(down, false, puzzle_number, grid.down, issues) && ok;
    if (!ok) {
        return std::nullopt;
    }
    // The area reaches from cell 1 to the furthest column and row used by a square or a blank.
    grid.area = {max_x, max_y};
    return grid;
}

// A prebuilt layout takes precedence over word lists. Only that path can add issues or return
// nothing; words from lists are passed on as they stand, for the caller to judge.
std::optional<PuzzleGrid> grid_of(const game::PuzzleDefinition& definition,
                                  std::vector<Issue>& issues) {
    if (definition.grid_layout) {
        return grid_from_layout(*definition.grid_layout, definition.puzzle_number, issues);
    }
    PuzzleGrid grid;
    int number = 0;
    for (const game::PlacedWord& w : definition.accross_words) {
        grid.across.push_back({decode_utf8(w.answer), {w.x, w.y}, true, ++number});
    }
    number = 0;
    for (const game::PlacedWord& w : definition.down_words) {
        grid.down.push_back({decode_utf8(w.answer), {w.x, w.y}, false, ++number});
    }
    // auto_fill_size wins over explicit blanks, which are then not copied. With neither, area
    // keeps its default.
    if (definition.auto_fill_size) {
        grid.area = *definition.auto_fill_size;
    } else if (definition.blanks) {
        grid.blanks = *definition.blanks;
        // An explicit grid is as large as its letters and blanks together.
        int max_x = 0;
        int max_y = 0;
        for (const game::GridPoint& b : grid.blanks) {
            max_x = std::max(max_x, b.x);
            max_y = std::max(max_y, b.y);
        }
        for (const auto* list : {&grid.across, &grid.down}) {
            for (const GridWord& w : *list) {
                int len = static_cast<int>(w.answer.size());
                // The last letter sits at start + length - 1: five letters across from x = 3 end
                // at x = 7. A word stretches only along its own direction, so the other coordinate
                // adds 0.
                max_x = std::max(max_x, w.start.x + (w.across ? len - 1 : 0));
                max_y = std::max(max_y, w.start.y + (w.across ? 0 : len - 1));
            }
        }
        grid.area = {max_x, max_y};
    }
    return grid;
}

}  // namespace tools
