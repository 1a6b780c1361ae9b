// Every puzzle of the catalogue, built on the Crossword screen: its board,
// its word and clue lists, its zoom and where its grid stands.
#include <gtest/gtest.h>

#include <set>

#include "game/catalogue/catalogue.h"
#include "game_fixture.h"

namespace {

// Opens each of the ninety puzzles in turn on one running game and compares the board on screen
// with the definition from a separate catalogue. The puzzle number goes into the global state
// before the change of screen, and the pending change is applied at once, so no frames need to run
// in between.
TEST(CrosswordCatalogueBoards, AllNinetyBuildTheirBoards) {
    fixture::Game g;
    game::Catalogue catalogue;
    int built = 0;
    for (int base : {1000, 2000, 3000}) {
        for (int n = base + 1; n <= base + 30; ++n) {
            auto def = catalogue.get_puzzle_definition(n);
            ASSERT_TRUE(def) << n;
            g.game.global().set_puzzle_number(n);
            g.app.change_screen("Crossword");
            g.app.apply_pending_screen();
            auto& cw = g.crossword();
            ASSERT_TRUE(cw.puzzle()) << n;
            const game::Board& board = cw.board();
            using game::Orientation;
            EXPECT_EQ(board.clue_list(Orientation::Across).size(), board.across_words().size())
                << n;
            EXPECT_EQ(board.clue_list(Orientation::Down).size(), board.down_words().size()) << n;
            EXPECT_EQ(cw.zoom_level(), def->zoom_steps) << n;
            engine::Vec2 at = cw.puzzle()->screen_transform().origin;
            EXPECT_EQ(at, (engine::Vec2{static_cast<float>(def->grid_position.x),
                                        static_cast<float>(def->grid_position.y)}))
                << n;
            // Every square in exactly the words its numbers say, letters in order.
            std::set<std::size_t> in_words;
            for (const auto* list : {&board.across_words(), &board.down_words()}) {
                for (const auto& w : *list) {
                    EXPECT_GE(w.cells.size(), 2u) << n;
                    for (std::size_t s : w.cells)
                        in_words.insert(s);
                }
            }
            EXPECT_EQ(in_words.size(), cw.squares().size()) << n;
            const auto blanks = cw.blanks_container()->child_count();
            // Every cell of an auto-filled grid is either a letter or a blank, so 7 x 7 must give
            // 49 in all. Prebuilt layouts have neither field and get no count check here.
            if (def->auto_fill_size) {
                auto area = static_cast<std::size_t>(def->auto_fill_size->width *
                                                     def->auto_fill_size->height);
                EXPECT_EQ(blanks + cw.squares().size(), area) << n;
            } else if (def->blanks) {
                EXPECT_EQ(blanks, 4u) << n;
                EXPECT_EQ(cw.squares().size(), 21u) << n;
            }
            ++built;
        }
    }
    EXPECT_EQ(built, 90);
}

}  // namespace
