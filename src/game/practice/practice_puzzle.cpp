/*
 * Links the learner's words to the composer and its finished grid to the board. practice_pool
 * makes the composer's input, and practice_definition later looks up each placed word by its index
 * in that input. Both must therefore get the same words in the same order.
 */
#include "game/practice/practice_puzzle.h"

#include <algorithm>
#include <array>

#include "game/catalogue/puzzle_base.h"

namespace game {
namespace {

struct Placement {
    int size = 0;
    int zoom_steps = 0;
    GridPoint position;
};

// The catalogue's zoom and position for each square size; 8 x 8, which it
// has none of, sits one step out and centred like 9 x 9.
constexpr std::array<Placement, 7> kPlacements = {{{7, 0, {48, 96}},
                                                   {8, -1, {64, 96}},
                                                   {9, -1, {40, 96}},
                                                   {10, -2, {64, 112}},
                                                   {11, -2, {48, 96}},
                                                   {12, -2, {24, 96}},
                                                   {13, -3, {58, 128}}}};

// Takes the first entry at least as large as the grid, so the table must stay in ascending size.
// Sizes under 7 use the entry for 7, and sizes over 13 the one for 13.
Placement placement_for(int size) {
    for (const Placement& p : kPlacements) {
        if (p.size >= size) {
            return p;
        }
    }
    return kPlacements.back();
}

}  // namespace

// No word is skipped or merged, since an index into the pool must also be an index into words.
std::vector<compose::PracticeWord> practice_pool(const std::vector<LearnerWord>& words) {
    std::vector<compose::PracticeWord> pool;
    pool.reserve(words.size());
    for (const LearnerWord& w : words) {
        pool.push_back({w.word, w.gloss});
    }
    return pool;
}

PuzzleDefinition practice_definition(const compose::PracticeGrid& grid,
                                     const std::vector<LearnerWord>& words, int puzzle_number) {
    PuzzleDefinition d;
    d.puzzle_number = puzzle_number;
    for (const compose::PracticePlacement& p : grid.words) {
        // An index outside words throws here. Each placement then adds one entry to every list of
        // its direction, even when the text is empty, so position k means the same word in all of
        // them.
        const LearnerWord& w = words.at(static_cast<std::size_t>(p.word));
        (p.across ? d.accross_words : d.down_words).push_back({w.word, p.x, p.y});
        (p.across ? d.accross_clue_list : d.down_clue_list).push_back(w.gloss);
        (p.across ? d.accross_forms : d.down_forms).push_back(w.form);
        (p.across ? d.accross_notes : d.down_notes).push_back(w.note);
        (p.across ? d.accross_examples : d.down_examples).push_back(w.example);
        (p.across ? d.accross_examples_en : d.down_examples_en).push_back(w.example_en);
    }
    // Size and words are filled in before board_grid is called, because it is handed this
    // definition.
    d.auto_fill_size = GridSize{grid.size, grid.size};
    const Placement place = placement_for(grid.size);
    d.zoom_steps = place.zoom_steps;
    d.grid_position = place.position;
    // Assembled as the catalogue's look-up assembles a word-list puzzle.
    d.grid = board_grid(d);
    d.blanks_first = true;
    d.blanks_option = true;
    return d;
}

}  // namespace game
