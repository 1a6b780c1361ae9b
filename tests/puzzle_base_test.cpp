// The grid builder: numbering, labels, crossings and blank cells.
#include "game/catalogue/puzzle_base.h"

#include <gtest/gtest.h>

namespace {

using game::PlacedWord;
using game::Puzzle_Base;
using Square = const game::LayoutSquare;
using Pos = game::LayoutPosition;

// The builder's cells, in creation order: the board's square order.
std::vector<Square*> squares(const Puzzle_Base& b) {
    std::vector<Square*> out;
    for (const auto& s : b.grid().squares)
        out.push_back(&s);
    return out;
}

TEST(PuzzleBase, AcrossSquaresArePlacedNumberedAndLabelled) {
    Puzzle_Base b;
    b.fill_accross_words({{"дом", 2, 3}, {"кот", 1, 5}});
    auto s = squares(b);
    ASSERT_EQ(s.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i]->position, (Pos{32.f + 64 * (2 + i - 1), 32.f + 64 * 2}));
        EXPECT_EQ(s[i]->accross_word_number, 1);
        EXPECT_EQ(s[i]->accross_word_index, i + 1);
        EXPECT_EQ(s[i]->number_text, i == 0 ? "1" : "");
    }
    EXPECT_EQ(s[0]->label_text, "д");
    EXPECT_EQ(s[0]->label_text, "д");
    EXPECT_EQ(s[3]->number_text, "2");
}

TEST(PuzzleBase, DownWordsReuseCrossingsAndFollowTheLabelRule) {
    // Across: 1 "кот" at (1,1), 2 "ток" at (1,3). Down: 1 "кит" from (1,1)
    // crosses both across words; 2 "оно" at (2,1) starts on an across square
    // without a label; 3 "ток" at (3,1) again; 4 "ум" at (5,1) is on its own.
    Puzzle_Base b;
    std::vector<PlacedWord> across = {{"кот", 1, 1}, {"ток", 1, 3}};
    b.fill_accross_words(across);
    b.fill_down_words({{"кит", 1, 1}, {"оно", 2, 1}, {"тык", 3, 1}, {"ум", 5, 1}}, 2);
    auto s = squares(b);
    // Down 1 starts on across 1's first square: it shows "1", gets no label.
    EXPECT_EQ(s[0]->number_text, "1");
    EXPECT_EQ(s[0]->down_word_number, 1);
    // Down 2 starts on an unlabelled across square: label A + i = 2 + 1.
    EXPECT_EQ(s[1]->number_text, "3");
    EXPECT_EQ(s[1]->down_word_number, 2);
    // A crossing keeps the across letter ("т" of кот), not down 3's own "т"/"ы".
    EXPECT_EQ(s[2]->label_text, "т");
    // Down 1 "кит": its middle letter "и" is a new square at (1,2); its last
    // cell is across 2's first square.
    Square* middle = s[6];
    EXPECT_EQ(middle->position, (Pos{32, 96}));
    EXPECT_EQ(middle->label_text, "и");
    EXPECT_EQ(middle->down_word_index, 2);
    EXPECT_EQ(s[3]->down_word_number, 1);
    EXPECT_EQ(s[3]->down_word_index, 3);
    // Down 4 creates its first square with label A + 3 = 5.
    Square* um = nullptr;
    for (Square* q : s) {
        if (q->position == Pos{288, 32}) um = q;
    }
    ASSERT_TRUE(um);
    EXPECT_EQ(um->number_text, "5");
}

TEST(PuzzleBase, FirstOwnDownLabelRepeatsTheLastAcrossNumber) {
    Puzzle_Base b;
    b.fill_accross_words({{"да", 1, 1}, {"он", 1, 3}});
    b.fill_down_words({{"ар", 4, 1}}, 2);  // does not start on an across square
    auto s = squares(b);
    EXPECT_EQ(s[2]->number_text, "2");  // across 2
    EXPECT_EQ(s[4]->number_text, "2");  // down 1 shows A + 0 = 2 as well
}

TEST(PuzzleBase, DownWordWhollyCrossedCreatesNoSquare) {
    Puzzle_Base b;
    b.fill_accross_words({{"ад", 1, 1}, {"да", 1, 2}});
    std::size_t before = b.grid().squares.size();
    b.fill_down_words({{"ад", 1, 1}}, 2);
    EXPECT_EQ(b.grid().squares.size(), before);
    EXPECT_EQ(squares(b)[0]->down_word_number, 1);
    EXPECT_EQ(squares(b)[2]->down_word_index, 2);
}

TEST(PuzzleBase, BlankCells) {
    Puzzle_Base full;
    full.fill_accross_words({{"да", 1, 1}, {"он", 1, 2}});
    full.auto_fill_blanks(2, 2);
    EXPECT_EQ(full.grid().blank_positions.size(), 0u);

    Puzzle_Base empty;
    empty.auto_fill_blanks(3, 2);
    ASSERT_EQ(empty.grid().blank_positions.size(), 6u);
    // Column by column, each top to bottom.
    EXPECT_EQ(empty.grid().blank_positions[1], (Pos{32, 96}));
    EXPECT_EQ(empty.grid().blank_positions[2], (Pos{96, 32}));

    Puzzle_Base listed;
    listed.fill_accross_words({{"да", 1, 1}});
    listed.fill_blanks({{1, 1}, {3, 3}});  // even on a square
    EXPECT_EQ(listed.grid().blank_positions.size(), 2u);
    EXPECT_TRUE(listed._position_filled(1, 1));
    EXPECT_FALSE(listed._position_filled(3, 3));
    EXPECT_EQ(listed._get_filled_square(2, 1), squares(listed)[1]);
}

}  // namespace
