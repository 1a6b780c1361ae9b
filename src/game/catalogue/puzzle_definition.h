#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// Grid coordinates: column x and row y, counted from 1 at the top left.
struct GridPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

struct GridSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const GridSize&, const GridSize&) = default;
};

// A word placed by its first letter; across words run right, down words run down.
struct PlacedWord {
    std::string answer;
    int x = 0;
    int y = 0;
    friend bool operator==(const PlacedWord&, const PlacedWord&) = default;
};

// Layout units: a cell's centre lies at 32 + 64 * (k - 1) for column or row k.
struct LayoutPosition {
    float x = 0;
    float y = 0;
    friend bool operator==(const LayoutPosition&, const LayoutPosition&) = default;
};

// One letter cell of a prebuilt layout. Word numbers and indices count from 1;
// 0 means the square belongs to no word of that direction.
struct LayoutSquare {
    LayoutPosition position;
    std::string label_text;   // the cell's answer letter
    std::string number_text;  // what the cell shows in its corner, empty for most cells
    int accross_word_number = 0;
    int accross_word_index = 0;
    int down_word_number = 0;
    int down_word_index = 0;
    friend bool operator==(const LayoutSquare&, const LayoutSquare&) = default;
};

// A prebuilt grid, kept in the order of the layout file's children: the
// squares, then the blank cells that form its last child.
struct GridLayout {
    std::vector<LayoutSquare> squares;
    std::vector<LayoutPosition> blank_positions;
    friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

// One puzzle as the catalogue describes it. A prebuilt puzzle (1002 to 1012)
// carries grid_layout and no word lists; every other one carries word lists
// and either auto_fill_size or, for 1001 only, an explicit list of blanks.
struct PuzzleDefinition {
    int puzzle_number = 0;
    std::string theme;
    std::optional<GridLayout> grid_layout;
    std::vector<PlacedWord> accross_words;
    std::vector<PlacedWord> down_words;
    std::optional<std::vector<GridPoint>> blanks;
    std::optional<GridSize> auto_fill_size;
    std::vector<std::string> accross_clue_list;
    std::vector<std::string> down_clue_list;
    // What a learner reads, parallel to the clue lists and empty when the file
    // has none: each answer with ё and its stress mark (U+0301), and a short
    // grammar note ("m.", "impf.; pf. сказать") or "" where none helps.
    std::vector<std::string> accross_forms;
    std::vector<std::string> down_forms;
    std::vector<std::string> accross_notes;
    std::vector<std::string> down_notes;
    // A short sentence with each word in it, and its English, likewise
    // parallel to the clue lists and empty when the file has none.
    std::vector<std::string> accross_examples;
    std::vector<std::string> down_examples;
    std::vector<std::string> accross_examples_en;
    std::vector<std::string> down_examples_en;
    int zoom_steps = 0;
    GridPoint grid_position;
    // The grid the board is assembled from, in either format, as the
    // catalogue's look-up gives it (board_grid): the prebuilt layout as it is,
    // or the grid builder's cells and blank cells from the word lists.
    GridLayout grid;
    // What still tells the formats apart on the board: a word-list grid puts
    // its blank cells before its squares and obeys the player's blanks option;
    // a prebuilt one puts them after its squares and offers no such option.
    bool blanks_first = false;
    bool blanks_option = false;
    friend bool operator==(const PuzzleDefinition&, const PuzzleDefinition&) = default;
};

}  // namespace game
