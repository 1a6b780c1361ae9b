// The board's rules on the model alone: no screen, no nodes, no engine.
#include "game/board/model/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/board/model/drawn_letter.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/puzzle_base.h"

namespace {

using game::Board;
using game::LetterResult;
using game::Orientation;
using game::SquareColor;
constexpr Orientation A = Orientation::Across;
constexpr Orientation D = Orientation::Down;

// The 5x5 lattice: across 1-3 in rows 1, 3, 5; down 1-3 in columns 1, 3, 5.
// Cells 0-4 are row 1, 5-9 row 3, 10-14 row 5, then 15 (1,2), 16 (1,4),
// 17 (3,2), 18 (3,4), 19 (5,2), 20 (5,4).
const char* kLattice = R"({"puzzle_number": 1001, "theme": "Everyday words",
  "accross_words": [["повар", 1, 1], ["сосед", 1, 3], ["класс", 1, 5]],
  "down_words": [["песок", 1, 1], ["весна", 3, 1], ["редис", 5, 1]],
  "blanks": [[2, 2], [4, 2], [2, 4], [4, 4]],
  "accross_clue_list": ["cook", "neighbour", "class"],
  "down_clue_list": ["sand", "spring", "radish"],
  "accross_forms": ["по́вар", "", ""], "accross_notes": ["m.", "", ""],
  "zoom_steps": 1, "grid_position": [64, 136]})";

const std::vector<std::size_t> kAcross1 = {0, 1, 2, 3, 4};
const std::vector<std::size_t> kDown1 = {0, 15, 5, 16, 10};
const std::vector<std::size_t> kDown3 = {4, 19, 9, 20, 14};

game::PuzzleDefinition lattice_definition() {
    std::vector<game::CatalogueFile> files{{"easy/1001.json", kLattice}};
    return *game::Catalogue(std::move(files)).get_puzzle_definition(1001);
}

Board lattice() {
    return Board(lattice_definition());
}

// Answers written in, as if typed earlier.
void fill(Board& b, const std::vector<std::size_t>& cells) {
    for (std::size_t i : cells)
        b.write(i, b.cell(i).letter);
}

// The cell selected in a direction, with one pass to highlight its word.
void select_as(Board& b, std::size_t i, Orientation o) {
    b.select(i);
    b.set_orientation(i, o);
    b.pass();
}

std::optional<std::size_t> none() {
    return std::nullopt;
}

TEST(BoardAssembly, WordsInLetterOrderCrossingsStandForTheirDownWord) {
    Board b = lattice();
    ASSERT_EQ(b.cells().size(), 21u);
    ASSERT_EQ(b.across_words().size(), 3u);
    ASSERT_EQ(b.down_words().size(), 3u);
    EXPECT_EQ(b.down_words()[0].cells, kDown1);
    EXPECT_EQ(b.down_words()[0].answer, "песок");
    EXPECT_EQ(b.down_words()[2].clue, "radish");
    EXPECT_EQ(b.across_words()[0].form, "по́вар");
    EXPECT_EQ(b.across_words()[0].note, "m.");
    EXPECT_EQ(b.cell(0).orientation, D);  // a crossing: across, then down
    EXPECT_EQ(b.cell(1).orientation, A);
    EXPECT_TRUE(b.cell(0).in_across && b.cell(0).in_down);
    for (const game::Cell& c : b.cells()) {
        EXPECT_EQ(c.entry, "");
        EXPECT_FALSE(c.locked);
    }
    EXPECT_EQ(b.clue(), "");
    EXPECT_FALSE(b.selected());
}

TEST(BoardAssembly, APrebuiltLayoutAndTheWordListsOfTheSameGridGiveTheSameBoard) {
    // The same cells, handed over as a layout: the board cannot tell them apart.
    game::PuzzleDefinition words = lattice_definition();
    game::PuzzleDefinition layout = words;
    layout.grid_layout = words.grid;
    layout.accross_words.clear();
    layout.down_words.clear();
    layout.grid = game::board_grid(layout);
    Board a(words);
    Board b(layout);
    ASSERT_EQ(a.cells().size(), b.cells().size());
    for (std::size_t i = 0; i < a.cells().size(); ++i) {
        EXPECT_EQ(a.cell(i).letter, b.cell(i).letter) << i;
        EXPECT_EQ(a.cell(i).orientation, b.cell(i).orientation) << i;
    }
    EXPECT_EQ(a.down_words()[1].cells, b.down_words()[1].cells);
}

TEST(BoardSelection, TapsSelectOneCellAndASecondTapTurnsACrossing) {
    struct Case {
        const char* what;
        std::vector<std::size_t> taps;
        std::optional<std::size_t> selected;
        Orientation orientation;  // of the last cell tapped
        SquareColor color;        // of the last cell tapped
    };
    const Case cases[] = {
        {"a tap selects", {2}, 2, D, SquareColor::Selected},
        {"a second tap on a crossing turns it", {2, 2}, 2, A, SquareColor::Selected},
        {"a third turns it back", {2, 2, 2}, 2, D, SquareColor::Selected},
        {"a single-word cell keeps its direction", {1, 1}, 1, A, SquareColor::Selected},
        {"another cell takes the selection", {2, 11}, 11, A, SquareColor::Selected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b = lattice();
        for (std::size_t t : c.taps)
            b.tap(t);
        EXPECT_EQ(b.selected(), c.selected);
        EXPECT_EQ(b.cell(c.taps.back()).orientation, c.orientation);
        EXPECT_EQ(b.cell(c.taps.back()).color, c.color);
    }
}

TEST(BoardSelection, ALockedCellTappedIsSelectedAndShowsLockedOnlyWhileItShowsItsLetter) {
    Board b = lattice();
    b.solve(1);
    b.tap(1);
    EXPECT_EQ(b.selected(), 1u);
    EXPECT_EQ(b.cell(1).color, SquareColor::Plain);  // until the pass repaints it
    b.pass();
    EXPECT_EQ(b.cell(1).color, SquareColor::Locked);
    b.write(1, "я");
    b.tap(0);
    b.tap(1);
    b.pass();
    EXPECT_EQ(b.cell(1).color, SquareColor::Plain);
}

TEST(BoardHighlight, ThePassTintsTheSelectedWordAndATapClearsTheTint) {
    Board b = lattice();
    b.solve(4);
    b.tap(1);
    b.pass();
    EXPECT_EQ(b.clue(), "cook");
    EXPECT_EQ(b.cell(1).color, SquareColor::Selected);
    EXPECT_EQ(b.cell(3).color, SquareColor::Highlighted);
    EXPECT_EQ(b.cell(4).color, SquareColor::Locked);  // neither locked nor selected cells tint
    EXPECT_EQ(b.cell(15).color, SquareColor::Plain);
    b.tap(11);  // across 3: the old tint goes before any pass
    EXPECT_EQ(b.cell(3).color, SquareColor::Plain);
    EXPECT_EQ(b.cell(4).color, SquareColor::Plain);  // the locked colour comes back...
    b.pass();
    EXPECT_EQ(b.cell(4).color, SquareColor::Locked);  // ...with the pass
    EXPECT_EQ(b.clue(), "class");
    EXPECT_EQ(b.cell(15).orientation, D);  // a cell of another word keeps its direction
    EXPECT_EQ(b.cell(10).orientation, A);  // the selected word's cells take its direction
}

TEST(BoardClues, NextAndPreviousWalkTheListAndWrapBetweenTheLists) {
    struct Case {
        const char* what;
        std::vector<std::size_t> solved;  // locked beforehand
        std::vector<std::size_t> typed;   // complete but not yet locked
        std::size_t from;
        Orientation direction;
        bool next;
        std::optional<std::size_t> selected;
        std::string clue;  // "" when the move shows none itself
        Orientation landed;
    };
    const Case cases[] = {
        {"next walks on in its list", {}, {}, 1, A, true, 5, "neighbour", A},
        {"next skips complete words", {}, {5, 6, 7, 8, 9}, 1, A, true, 10, "class", A},
        {"next picks the first unlocked cell", {10}, {5, 6, 7, 8, 9}, 1, A, true, 11, "class", A},
        {"next from the last open across word wraps to down", {}, {}, 11, A, true, 0, "", D},
        {"next from the last open down word wraps to across", {}, {}, 19, D, true, 0, "", A},
        {"previous walks back", {}, {}, 11, A, false, 5, "neighbour", A},
        {"previous from the first open down word wraps", {}, {}, 15, D, false, 10, "", A},
        {"previous from the first open across word wraps", {}, {}, 1, A, false, 4, "", D},
        {"no open word in the other list: nothing",
         {0, 15, 5, 16, 10, 2, 17, 7, 18, 12, 4, 19, 9, 20, 14},
         {},
         11,
         A,
         true,
         11,
         "",
         A},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b = lattice();
        for (std::size_t i : c.solved)
            b.solve(i);
        fill(b, c.typed);
        b.select(c.from);
        b.set_orientation(c.from, c.direction);
        const std::string before = b.clue();
        c.next ? b.next_clue() : b.previous_clue();
        if (c.selected) {
            EXPECT_EQ(b.selected(), c.selected);
            EXPECT_EQ(b.cell(*c.selected).orientation, c.landed);
        }
        EXPECT_EQ(b.clue(), c.clue.empty() ? before : c.clue);
    }
}

TEST(BoardClues, TheFirstUnlockedCellOfTheTargetIsChosenEvenWithALetterIn) {
    Board b = lattice();
    fill(b, {5, 6, 7, 8, 9});  // across 2 complete, not yet locked: skipped
    b.solve(10);
    b.write(11, "л");
    select_as(b, 1, A);
    b.next_clue();
    EXPECT_EQ(b.selected(), 11u);
    EXPECT_EQ(b.clue(), "class");
}

TEST(BoardEntry, LettersMoveTheFocusAndBackspaceClearsThenStepsBack) {
    struct Step {
        enum { Letter, Back } kind;
        const char* letter;
        std::optional<std::size_t> selected;
        LetterResult result;
    };
    using S = Step;
    const std::vector<Step> steps = {
        {S::Letter, "я", 2, LetterResult::Written},  // a wrong letter moves on too
        {S::Letter, "в", 3, LetterResult::Written},
        {S::Back, "", 2, {}},  // empty: back one, cleared
        {S::Letter, "в", 3, LetterResult::Written},
        {S::Letter, "а", 4, LetterResult::Written},
        {S::Letter, "я", 4, LetterResult::Written},  // the last cell: no move
        {S::Back, "", 4, {}},                        // a letter: cleared in place
        {S::Back, "", 3, {}},
    };
    Board b = lattice();
    select_as(b, 1, A);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        const Step& s = steps[k];
        if (s.kind == S::Letter) {
            EXPECT_EQ(b.type_letter(s.letter), s.result);
        } else {
            b.backspace();
        }
        EXPECT_EQ(b.selected(), s.selected);
    }
    EXPECT_EQ(b.cell(1).entry, "я");
    EXPECT_EQ(b.cell(3).entry, "");
    // From the first cell, empty, Backspace changes nothing.
    select_as(b, 0, A);
    b.backspace();
    EXPECT_EQ(b.selected(), 0u);
    // Without a selection a letter writes nothing.
    b.clear_selection();
    EXPECT_EQ(b.type_letter("п"), LetterResult::NoSelection);
    EXPECT_EQ(b.cell(0).entry, "");
}

TEST(BoardEntry, ALockedSelectedCellTakesLettersStaysLockedAndTheFocusSkipsIt) {
    Board b = lattice();
    b.solve(1);
    b.tap(1);
    EXPECT_EQ(b.type_letter("я"), LetterResult::Written);
    EXPECT_TRUE(b.cell(1).locked);
    EXPECT_FALSE(b.cell(1).solved());
    EXPECT_EQ(b.selected(), 2u);
    select_as(b, 0, A);
    b.type_letter("п");
    EXPECT_EQ(b.selected(), 2u);
}

TEST(BoardLocking, AFinishedWordLocksOnlyWithTheNextPassAndSoDoesItsCrossing) {
    Board b = lattice();
    fill(b, {0, 15, 5, 16});    // down 1 but its last letter
    fill(b, {11, 12, 13, 14});  // across 3 but its first
    select_as(b, 10, A);
    EXPECT_EQ(b.type_letter("к"), LetterResult::WordFinished);
    EXPECT_FALSE(b.cell(10).locked);
    EXPECT_EQ(b.selected(), 0u);  // both still open: the wrap goes into down 1
    EXPECT_TRUE(b.solved_cells().empty());
    b.pass();
    EXPECT_EQ(b.selected(), none());
    EXPECT_EQ(b.solved_cells(), (std::vector<std::size_t>{0, 5, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(BoardLocking, TheLastLetterEndsTheGameAndAChangedBoardCanEndItAgain) {
    Board b = lattice();
    for (std::size_t i = 0; i < 20; ++i)
        fill(b, {i});
    select_as(b, 20, D);
    EXPECT_EQ(b.type_letter("и"), LetterResult::BoardFinished);
    EXPECT_TRUE(b.completed());
    EXPECT_TRUE(b.end_game());
    EXPECT_EQ(b.selected(), none());
    EXPECT_EQ(b.solved_cells().size(), 21u);
    // A finished board: no highlight, the clue buttons do nothing, locked
    // cells keep their colour; a tapped cell still takes letters.
    b.tap(12);
    b.next_clue();
    b.pass();
    EXPECT_EQ(b.selected(), 12u);
    EXPECT_EQ(b.clue(), "spring");
    EXPECT_EQ(b.type_letter("я"), LetterResult::Written);
    EXPECT_EQ(b.selected(), 12u);  // no focus move on a finished board
    b.pass();
    EXPECT_EQ(b.cell(12).color, SquareColor::Locked);
    EXPECT_EQ(b.type_letter("а"), LetterResult::BoardFinished);
}

TEST(BoardHints, TheLetterHintTypesThenLocksItsCell) {
    struct Case {
        const char* what;
        std::vector<std::size_t> typed;
        std::size_t at;
        Orientation direction;
        LetterResult result;
        std::optional<std::size_t> selected;
    };
    const Case cases[] = {
        {"an open cell: written, locked, the focus moves on", {}, 1, A, LetterResult::Written, 2},
        {"the last cell of a word: locked and unselected", {}, 4, A, LetterResult::Written, none()},
        {"a finishing letter runs the next clue",
         {0, 1, 2, 3},
         4,
         A,
         LetterResult::WordFinished,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b = lattice();
        fill(b, c.typed);
        select_as(b, c.at, c.direction);
        EXPECT_EQ(b.reveal_letter(), c.result);
        EXPECT_TRUE(b.cell(c.at).solved());
        EXPECT_EQ(b.selected(), c.selected);
    }
    Board b = lattice();
    EXPECT_FALSE(b.reveal_letter());
}

TEST(BoardHints, TheWordHintClearsItsWordThenWritesEachLetterIntoItsOwnCell) {
    Board b = lattice();
    fill(b, kDown1);
    b.pass();  // down 1 locked, so across 1's first cell is locked
    ASSERT_TRUE(b.cell(0).locked);
    select_as(b, 2, A);
    auto reveal = b.start_word_reveal();
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->cells, kAcross1);
    EXPECT_FALSE(b.cell(0).locked);  // the crossing word's lock goes too
    EXPECT_EQ(b.cell(0).entry, "");
    EXPECT_EQ(b.selected(), 0u);
    for (std::size_t i = 0; i < kAcross1.size(); ++i) {
        if (i == 2) b.tap(14);  // a tap meanwhile does not redirect the letters
        LetterResult r = b.reveal_word_letter(*reveal, i);
        EXPECT_EQ(r, i + 1 < kAcross1.size() ? LetterResult::Written : LetterResult::WordFinished)
            << i;
        b.pass();
    }
    EXPECT_EQ(b.across_words()[0].answer, "повар");
    for (std::size_t i : kAcross1)
        EXPECT_TRUE(b.cell(i).solved()) << i;
    EXPECT_TRUE(b.cell(15).solved());  // down 1 locked again
    // No selected word, no hint.
    b.clear_selection();
    EXPECT_FALSE(b.start_word_reveal());
}

TEST(BoardRestart, ResetRestoreAndTheRecordsAutomaticFinish) {
    Board b = lattice();
    b.show_solved();
    EXPECT_TRUE(b.completed());
    EXPECT_FALSE(b.end_game());
    EXPECT_EQ(b.selected(), none());
    EXPECT_EQ(b.solved_cells().size(), 21u);

    b.reset();
    EXPECT_FALSE(b.completed());
    EXPECT_TRUE(b.solved_cells().empty());
    EXPECT_EQ(b.selected(), 0u);
    EXPECT_EQ(b.cell(0).entry, "");

    // Restored with every across word locked: no selection although down
    // words are open; with the first across cell locked by a finished down
    // word it is selected, and the next pass unselects it.
    b.show_solved();
    b.restore({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    EXPECT_FALSE(b.completed());
    EXPECT_EQ(b.selected(), none());
    b.restore(kDown1);
    EXPECT_EQ(b.selected(), 0u);
    b.pass();
    EXPECT_EQ(b.selected(), none());
    EXPECT_EQ(b.solved_cells(), (std::vector<std::size_t>{0, 5, 10, 15, 16}));
    b.restore({99});  // a position that names no cell matches nothing
    EXPECT_TRUE(b.solved_cells().empty());
}

}  // namespace

// ---- What changed ----------------------------------------------------------------

// Everything a square shows of its cell, and what the drawn ё depends on.
struct Shown {
    std::string entry, drawn;
    SquareColor color;
    bool locked, marked, selected;
    Orientation orientation;
    bool across_locked, down_locked;  // the words through it, wholly locked
    friend bool operator==(const Shown&, const Shown&) = default;
};

std::vector<Shown> shown(const Board& b) {
    auto wholly_locked = [&](const game::BoardWord* w) {
        return w && std::all_of(w->cells.begin(), w->cells.end(),
                                [&](std::size_t k) { return b.cell(k).locked; });
    };
    std::vector<Shown> out;
    for (std::size_t i = 0; i < b.cells().size(); ++i) {
        const game::Cell& c = b.cell(i);
        out.push_back({c.entry, game::drawn_letter(b, i), c.color, c.locked, b.marked(i),
                       b.selected() == i, c.orientation, wholly_locked(b.word_at(i, A)),
                       wholly_locked(b.word_at(i, D))});
    }
    return out;
}

// A cell's count moves with every change of what it shows, through every
// move; a move that changes nothing moves no count. (A move may also move the
// count of a cell it changes and changes back, as a new selection clears the
// tint that the pass then gives back: the square looks, and finds nothing.)
TEST(BoardRevision, ACellsCountMovesWheneverWhatItShowsChanges) {
    struct Case {
        const char* move;
        std::function<void(Board&)> before;  // from the start: first word selected, one pass
        std::function<void(Board&)> step;
        bool changes;  // anything at all
    };
    auto nothing = [](Board&) {};
    auto typed = [](std::vector<const char*> letters) {
        return [letters](Board& b) {
            for (const char* l : letters)
                b.type_letter(l);
            b.pass();
        };
    };
    auto typed_across_1 = [](Board& b) {
        fill(b, kAcross1);
        b.pass();
    };
    const Case cases[] = {
        {"a letter", nothing, [](Board& b) { b.type_letter("п"); }, true},
        {"a wrong letter", nothing, [](Board& b) { b.type_letter("я"); }, true},
        {"backspace on a letter", typed({"п"}), [](Board& b) { b.backspace(); }, true},
        {"backspace from an empty cell", typed({"п", "о"}), [](Board& b) { b.backspace(); }, true},
        {"backspace on the first empty cell", nothing, [](Board& b) { b.backspace(); }, false},
        {"a tap", nothing, [](Board& b) { b.tap(17); }, true},
        {"a second tap on a crossing", nothing, [](Board& b) { b.tap(0); }, true},
        {"a tap on the selected cell of one word", [](Board& b) { b.tap(1); },
         [](Board& b) { b.tap(1); }, false},
        {"the word finished, then locked by the pass",
         [](Board& b) {
             fill(b, {1, 2, 3, 4});
         },
         [](Board& b) {
             b.type_letter("п");
             b.pass();
         },
         true},
        {"the letter hint", nothing, [](Board& b) { b.reveal_letter(); }, true},
        {"the word hint", typed({"я"}),
         [](Board& b) {
             auto r = b.start_word_reveal();
             b.reveal_word_letter(*r, 0);
         },
         true},
        {"check word", typed({"я", "я"}), [](Board& b) { b.check_selected_word(); }, true},
        {"check word again",
         [&](Board& b) {
             typed({"я"})(b);
             b.check_selected_word();
         },
         [](Board& b) { b.check_selected_word(); }, false},
        {"next clue", nothing, [](Board& b) { b.next_clue(); }, true},
        {"previous clue", nothing, [](Board& b) { b.previous_clue(); }, true},
        {"the last letter ends the board",
         [](Board& b) {
             b.show_solved();
             b.restore({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
         },
         [](Board& b) { b.type_letter("п"); }, true},
        {"reset", typed_across_1, [](Board& b) { b.reset(); }, true},
        {"restore", typed_across_1, [](Board& b) { b.restore(kDown1); }, true},
        {"shown solved", nothing, [](Board& b) { b.show_solved(); }, true},
        {"a second pass", nothing, [](Board& b) { b.pass(); }, false},
        {"a letter with nothing selected", [](Board& b) { b.clear_selection(); },
         [](Board& b) { b.type_letter("п"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        Board b = lattice();
        b.select_first_word();
        b.pass();
        c.before(b);
        const std::vector<Shown> was = shown(b);
        std::vector<std::uint64_t> counts;
        for (std::size_t i = 0; i < b.cells().size(); ++i)
            counts.push_back(b.cell_revision(i));
        const std::uint64_t board_count = b.revision();
        c.step(b);
        const std::vector<Shown> now = shown(b);
        for (std::size_t i = 0; i < now.size(); ++i) {
            SCOPED_TRACE(i);
            const bool moved = b.cell_revision(i) != counts[i];
            if (now[i] != was[i]) {
                EXPECT_TRUE(moved);
            }
            if (!c.changes) {
                EXPECT_FALSE(moved);
            }
            // A cell's count is the board's at its change.
            if (moved) {
                EXPECT_GT(b.cell_revision(i), board_count);
            }
        }
        EXPECT_EQ(b.revision() != board_count, c.changes);
    }
}
