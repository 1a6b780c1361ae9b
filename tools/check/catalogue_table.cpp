/*
 * Holds the fixed table of the catalogue and checks single puzzles against it. Ranges of numbers
 * share a row, which table_row looks up and completes with word counts for the prebuilt layouts.
 * catalogue_numbers lists the same ranges one number at a time, so the table alone decides which
 * puzzles belong. check_table_rules compares a definition with its row and returns each difference
 * as an issue.
 */
#include "tools/check/catalogue_table.h"

#include <array>
#include <string>

#include "tools/check/puzzle_grid.h"

namespace tools {
namespace {

// Numbers from first to last, both included, that share one row.
struct Band {
    int first;
    int last;
    TableRow row;
};

// Keep the bands ascending and without overlap: lookup takes the first match, and callers run
// binary searches on the numbers listed from here. Prebuilt layouts have size 0, as their size is
// not compared. Their numbers must stay within 1002 to 1012, the span of the word counts below.
constexpr std::array kBands = {
    Band{1001, 1001, {PuzzleKind::ExplicitBlanks, 5, 1, {64, 136}}},
    Band{1002, 1003, {PuzzleKind::PrebuiltLayout, 0, 1, {64, 136}}},
    Band{1004, 1006, {PuzzleKind::PrebuiltLayout, 0, 0, {76, 136}}},
    Band{1007, 1009, {PuzzleKind::PrebuiltLayout, 0, 0, {48, 96}}},
    Band{1010, 1012, {PuzzleKind::PrebuiltLayout, 0, 0, {16, 64}}},
    Band{1013, 1015, {PuzzleKind::AutoFill, 9, -1, {40, 96}}},
    Band{1016, 1018, {PuzzleKind::AutoFill, 10, -2, {64, 112}}},
    Band{1019, 1021, {PuzzleKind::AutoFill, 11, -2, {48, 96}}},
    Band{1022, 1024, {PuzzleKind::AutoFill, 12, -2, {24, 96}}},
    Band{1025, 1030, {PuzzleKind::AutoFill, 13, -3, {58, 128}}},
    Band{2001, 2006, {PuzzleKind::AutoFill, 7, 0, {48, 96}}},
    Band{2007, 2012, {PuzzleKind::AutoFill, 9, -1, {40, 96}}},
    Band{2013, 2018, {PuzzleKind::AutoFill, 10, -2, {64, 112}}},
    Band{2019, 2024, {PuzzleKind::AutoFill, 11, -2, {48, 96}}},
    Band{2025, 2030, {PuzzleKind::AutoFill, 12, -2, {24, 96}}},
    Band{3001, 3006, {PuzzleKind::AutoFill, 7, 0, {48, 96}}},
    Band{3007, 3012, {PuzzleKind::AutoFill, 9, -1, {40, 96}}},
    Band{3013, 3018, {PuzzleKind::AutoFill, 10, -2, {64, 112}}},
    Band{3019, 3024, {PuzzleKind::AutoFill, 11, -2, {48, 96}}},
    Band{3025, 3030, {PuzzleKind::AutoFill, 12, -2, {24, 96}}},
};

// Across and down counts of 1002 to 1012, in order.
constexpr std::array<std::pair<int, int>, 11> kPrebuiltCounts = {{
    {3, 3},
    {3, 3},
    {7, 7},
    {6, 7},
    {4, 4},
    {9, 4},
    {6, 7},
    {5, 5},
    {12, 8},
    {8, 9},
    {8, 10},
}};

}  // namespace

std::optional<TableRow> table_row(int puzzle_number) {
    for (const Band& band : kBands) {
        if (puzzle_number >= band.first && puzzle_number <= band.last) {
            // A copy, because the counts filled in below belong to one puzzle and not to the whole
            // band.
            TableRow row = band.row;
            if (row.kind == PuzzleKind::PrebuiltLayout) {
                // The list starts at 1002: puzzle 1007 takes index 5, which is 9 across and 4
                // down, and 1012 takes the last, index 10.
                auto [across, down] = kPrebuiltCounts[puzzle_number - 1002];
                row.across = across;
                row.down = down;
            }
            return row;
        }
    }
    return std::nullopt;
}

// Gives 90 numbers in ascending order: 1001 to 1030, 2001 to 2030 and 3001 to 3030.
std::vector<int> catalogue_numbers() {
    std::vector<int> numbers;
    for (const Band& band : kBands) {
        for (int n = band.first; n <= band.last; ++n) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

std::vector<Issue> check_table_rules(const game::PuzzleDefinition& d) {
    std::vector<Issue> issues;
    auto add = [&](std::string message) {
        issues.push_back({d.puzzle_number, Fault::Table, std::move(message)});
    };
    auto row = table_row(d.puzzle_number);
    if (!row) {
        // Without a row there is nothing to compare, so this is the only issue. For a known number
        // the checks go on after a mismatch and can report several.
        add("the number is not in the catalogue");
        return issues;
    }
    if (d.zoom_steps != row->zoom_steps) {
        add("zoom_steps is " + std::to_string(d.zoom_steps) + ", not " +
            std::to_string(row->zoom_steps));
    }
    if (d.grid_position != row->grid_position) {
        add("grid_position is [" + std::to_string(d.grid_position.x) + ", " +
            std::to_string(d.grid_position.y) + "], not [" + std::to_string(row->grid_position.x) +
            ", " + std::to_string(row->grid_position.y) + "]");
    }
    switch (row->kind) {
        case PuzzleKind::ExplicitBlanks:
            // The blanks list must be there and be the only source of the grid, so a definition
            // that also has a size or a layout is reported.
            if (!d.blanks || d.auto_fill_size || d.grid_layout) {
                add("needs an explicit blanks list");
            }
            break;
        case PuzzleKind::PrebuiltLayout:
            if (!d.grid_layout) {
                add("needs a prebuilt layout");
                // Leaves before the layout is read, since there is none.
                break;
            }
            {
                int across = 0;
                int down = 0;
                // The highest word number on the squares is taken as the count, which fits
                // numbering that runs from 1 without gaps. A layout without squares counts 0 and
                // 0.
                for (const game::LayoutSquare& s : d.grid_layout->squares) {
                    across = std::max(across, s.accross_word_number);
                    down = std::max(down, s.down_word_number);
                }
                if (across != row->across || down != row->down) {
                    add("layout has " + std::to_string(across) + " across and " +
                        std::to_string(down) + " down words, not " + std::to_string(row->across) +
                        " and " + std::to_string(row->down));
                }
            }
            break;
        case PuzzleKind::AutoFill:
            if (!d.auto_fill_size || d.blanks || d.grid_layout) {
                // The size is read only in the second branch, after the first has made sure it
                // exists.
                add("needs auto_fill_size");
            } else if (d.auto_fill_size->width != row->size ||
                       d.auto_fill_size->height != row->size) {
                add("auto_fill_size is not " + std::to_string(row->size) + " x " +
                    std::to_string(row->size));
            }
            break;
    }
    // An explicit puzzle states no size, so its grid is built to measure it: 1001 must come out as
    // 5 x 5. If no grid can be built, the size goes unchecked here.
    if (row->kind == PuzzleKind::ExplicitBlanks && d.blanks) {
        std::vector<Issue> ignored;  // the grid rules report these
        auto grid = grid_of(d, ignored);
        if (grid && (grid->area.width != row->size || grid->area.height != row->size)) {
            add("the explicit grid is " + std::to_string(grid->area.width) + " x " +
                std::to_string(grid->area.height) + ", not " + std::to_string(row->size) + " x " +
                std::to_string(row->size));
        }
    }
    return issues;
}

}  // namespace tools
