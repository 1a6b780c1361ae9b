// The page's data in parts: each screen waits for what it needs (a puzzle's
// own part, or the whole for the word book), is built once that is in, and
// stays unbuilt, the player where they were, when it cannot be had.
#include <gtest/gtest.h>

#include "game/catalogue/built_in_data.h"
#include "game/catalogue/packed_data.h"
#include "game_fixture.h"

namespace {

TEST(DataInParts, EachScreenWaitsForWhatItNeeds) {
    fixture::Game g(game::Catalogue(std::vector<game::CatalogueFile>{}));
    std::vector<int> asked;
    g.game.wait_for_data([&](int puzzle) { asked.push_back(puzzle); });
    g.start(std::nullopt);
    g.frames(2);
    ASSERT_EQ(g.app.screen_name(), "Home");
    EXPECT_TRUE(asked.empty()) << "Home needs no data";

    auto open = [&](const std::string& screen, int puzzle) {
        g.game.global().set_puzzle_number(puzzle);
        g.app.change_screen(screen);
        g.frames(2);
    };
    open("Crossword", 1001);
    EXPECT_EQ(g.app.screen_name(), "Home");
    EXPECT_TRUE(g.app.screen_held());
    EXPECT_EQ(asked, std::vector<int>{1001});

    const game::PackedData whole(game::built_in_data());
    std::string error;
    const std::string part = *game::pack_data({*whole.definition(1001)}, {}, error);
    g.game.use_puzzle_data(part);
    g.app.release_held_screen();
    ASSERT_EQ(g.app.screen_name(), "Crossword");
    EXPECT_EQ(g.crossword().squares().size(), 21u);

    // What cannot be had leaves the player where they were, and is asked
    // for again at the next try.
    open("Home", 0);
    open("Crossword", 1002);
    EXPECT_EQ(asked.back(), 1002);
    // Another puzzle's part, or bytes that are no part at all (a host's page
    // for a missing file), are refused rather than asked for again.
    EXPECT_FALSE(g.game.use_puzzle_data(part));
    EXPECT_FALSE(g.game.use_puzzle_data("<!doctype html>"));
    g.app.drop_held_screen();
    g.frames(2);
    EXPECT_EQ(g.app.screen_name(), "Home");
    EXPECT_FALSE(g.app.screen_held());
    open("Crossword", 1002);
    EXPECT_EQ(asked, (std::vector<int>{1001, 1002, 1002}));

    // The word book reads the whole; with it in, nothing more is asked.
    open("Words", 0);
    EXPECT_EQ(asked.back(), 0);
    g.game.use_data(game::built_in_data());
    g.app.release_held_screen();
    EXPECT_EQ(g.app.screen_name(), "Words");
    open("Crossword", 1002);
    EXPECT_EQ(g.app.screen_name(), "Crossword");
    EXPECT_EQ(asked.size(), 4u);
}

}  // namespace
