// Board assembly on the Crossword screen: word lists, orientations, the
// blanks option, prebuilt layouts and a number without a puzzle.
#include <gtest/gtest.h>

#include "game/global.h"
#include "game_fixture.h"

namespace {

// Across 1 "кот" (1,1); across 2 "ток" (1,3); down 1 "кит" (1,1), a crossing
// at both ends; down 2 "тык" (3,1).
const char* kSmall = R"({"puzzle_number": 2001, "theme": "t",
  "accross_words": [["кот", 1, 1], ["ток", 1, 3]],
  "down_words": [["кит", 1, 1], ["тык", 3, 1]],
  "auto_fill_size": [3, 3],
  "accross_clue_list": ["cat", "current"], "down_clue_list": ["whale", "poke"],
  "zoom_steps": 0, "grid_position": [48, 96]})";

// A prebuilt grid whose squares come out of letter order: "да" across, with
// "дом" down from its first square; the last child holds the blank cells.
const char* kLayoutDef = R"({"puzzle_number": 1002, "theme": "t", "grid_layout": "1002.layout.json",
  "accross_clue_list": ["yes"], "down_clue_list": ["house"],
  "zoom_steps": 1, "grid_position": [64, 136]})";
// Positions step by 64 from 32, so [32, 160] is column 1, row 3. Word numbers and letter indices
// count from 1, and 0 means the square is in no word of that direction: "м" is letter 3 of down 1
// and in no across word. The four squares and two blanks fill a grid of 2 x 3.
const char* kLayout = R"({"children": [
  {"kind": "square", "position": [32, 160], "label_text": "м", "number_text": "",
   "accross_word_number": 0, "accross_word_index": 0, "down_word_number": 1, "down_word_index": 3},
  {"kind": "square", "position": [32, 32], "label_text": "д", "number_text": "1",
   "accross_word_number": 1, "accross_word_index": 1, "down_word_number": 1, "down_word_index": 1},
  {"kind": "square", "position": [96, 32], "label_text": "а", "number_text": "",
   "accross_word_number": 1, "accross_word_index": 2, "down_word_number": 0, "down_word_index": 0},
  {"kind": "square", "position": [32, 96], "label_text": "о", "number_text": "",
   "accross_word_number": 0, "accross_word_index": 0, "down_word_number": 1, "down_word_index": 2},
  {"kind": "blanks", "positions": [[96, 96], [96, 160]]}]})";

// The cells of w are indices into b, so both must come from the same board. Letters are returned
// as strings because a Cyrillic letter takes more than one byte.
std::vector<std::string> letters(const game::Board& b, const game::BoardWord& w) {
    std::vector<std::string> out;
    for (std::size_t s : w.cells)
        out.push_back(b.cell(s).letter);
    return out;
}

TEST(CrosswordAssembly, WordListGridGivesWordsInLetterOrderAndCrossingsPointDown) {
    fixture::Game g(fixture::one_puzzle(2001, kSmall));
    g.start(2001);
    auto& cw = g.crossword();
    ASSERT_TRUE(cw.puzzle());
    const game::Board& b = cw.board();
    ASSERT_EQ(b.across_words().size(), 2u);
    ASSERT_EQ(b.down_words().size(), 2u);
    EXPECT_EQ(letters(b, b.down_words()[0]), (std::vector<std::string>{"к", "и", "т"}));
    EXPECT_EQ(letters(b, b.down_words()[1]), (std::vector<std::string>{"т", "ы", "к"}));
    // Four words of three letters make 12 cells, and the four corners are each shared by two
    // words: 12 - 4 = 8, leaving only the centre of the 3 x 3 blank.
    EXPECT_EQ(cw.squares().size(), 8u);
    // In a grid built from word lists the first child is not a letter square, unlike the prebuilt
    // layout below, where it is.
    EXPECT_FALSE(cw.puzzle()->child(0).in_collection("SQUARES"));
    for (auto* n : cw.squares()) {
        auto* s = static_cast<game::Square*>(n);
        EXPECT_EQ(s->get_text(), "");
        bool both = s->accross_word() && s->down_word();
        // Only the corners lie in two words; the other four squares have a single direction to
        // point in.
        if (both) {
            EXPECT_EQ(s->get_orientation(), game::Orientation::Down);
        }
    }
    // The first cell of "кот" is also the start of "кит", so it points down; the "о" after it is
    // in the across word alone.
    EXPECT_EQ(b.cell(b.across_words()[0].cells[0]).orientation, game::Orientation::Down);
    EXPECT_EQ(b.cell(b.across_words()[0].cells[1]).orientation, game::Orientation::Across);
    EXPECT_EQ(g.platform.take_console().front(), "blanks_disabled: False");
    EXPECT_TRUE(cw.blanks_container()->visible());
}

TEST(CrosswordAssembly, BlanksOptionHidesTheBlankCellsOfAWordListGrid) {
    fixture::Game g(fixture::one_puzzle(2001, kSmall));
    // Set before start(), so that the board is assembled with the option already on.
    g.game.global().set_blanks_disabled(true);
    g.start(2001);
    auto& cw = g.crossword();
    EXPECT_FALSE(cw.blanks_container()->visible());
    EXPECT_TRUE(cw.holder().get_blanks_state());
    // The check button runs opposite to the option: blanks disabled means the button is not
    // pressed, while the holder's blanks state is true.
    EXPECT_FALSE(cw.PausePopup_->BlanksCheckButton.pressed());
    EXPECT_EQ(g.platform.take_console().front(), "blanks_disabled: True");
}

TEST(CrosswordAssembly, PrebuiltLayoutKeepsItsOrderAndHidesTheBlanksToggle) {
    game::Catalogue cat({{"easy/1002.json", kLayoutDef}, {"easy/1002.layout.json", kLayout}});
    // A catalogue cannot be copied, so it is moved into the game.
    fixture::Game g(std::move(cat));
    // Turned on to show that a prebuilt layout ignores it: the blanks stay visible below while the
    // option itself keeps its value.
    g.game.global().set_blanks_disabled(true);
    g.start(1002);
    auto& cw = g.crossword();
    ASSERT_TRUE(cw.puzzle());
    // The first child is a square and joins; the last one does not.
    ASSERT_EQ(cw.squares().size(), 4u);
    // The squares stay in file order, so the first is "м", the last letter of "дом".
    EXPECT_EQ(cw.squares()[0], &cw.puzzle()->child(0));
    EXPECT_FALSE(cw.puzzle()->child(4).in_collection("SQUARES"));
    const game::Board& b = cw.board();
    // The word index of each square decides the order, not its place in the file: "м", "д", "о"
    // arrive with indices 3, 1, 2 and read "д", "о", "м".
    EXPECT_EQ(letters(b, b.down_words()[0]), (std::vector<std::string>{"д", "о", "м"}));
    EXPECT_EQ(letters(b, b.across_words()[0]), (std::vector<std::string>{"д", "а"}));
    EXPECT_FALSE(cw.PausePopup_->BlanksCheckButton.visible());
    EXPECT_TRUE(g.game.global().get_blanks_disabled());  // kept for the next puzzle
    EXPECT_TRUE(cw.blanks_container()->visible());
    EXPECT_EQ(cw.zoom_level(), 1);
    // The position is where the grid stands on screen after zooming, so a zoom of 1 must not shift
    // or scale it.
    EXPECT_EQ(cw.puzzle()->screen_transform().origin, (engine::Vec2{64, 136}));
}

TEST(CrosswordAssembly, NumberWithoutAPuzzleReturnsHomeAfterAHundredthOfASecond) {
    for (int n : {0, 2099, 9099}) {
        fixture::Game g;
        // A save is put in place first, to show that the trip back to Home does not delete it.
        g.storage.write_lines("saved_puzzle.save", {"1001", "3"});
        g.start(n);
        EXPECT_EQ(g.crossword().puzzle(), nullptr);
        // With no puzzle the board can still be asked for its clues and gives an empty list.
        EXPECT_TRUE(g.crossword().board().clue_list(game::Orientation::Across).empty());
        // One frame is longer than the delay, so the change of screen has already happened when
        // the name is read.
        g.frames(1);
        EXPECT_EQ(g.app.screen_name(), "Home") << n;
        EXPECT_TRUE(g.storage.file_exists("saved_puzzle.save"));
    }
}

}  // namespace
