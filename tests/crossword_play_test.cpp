// Playing a board: selection moves and their wraps, letters, Backspace, the
// lock that comes with the next pass, and the end of the game.
#include <gtest/gtest.h>

#include "game/global.h"
#include "game_fixture.h"

namespace {

using fixture::kLattice;

class PlayTest : public ::testing::Test {
  protected:
    fixture::Game g{fixture::one_puzzle(1001, kLattice)};
    game::Crossword& cw() { return g.crossword(); }
    game::Square& sq(std::size_t i) { return g.square(i); }
    void SetUp() override {
        g.storage.write_value("coins.save", std::int64_t{5});
        g.start(1001);
        g.frames(1);
    }
    int selected() {
        auto* s = cw()._get_selected_square();
        if (!s) return -1;
        const auto& all = cw().squares();
        return static_cast<int>(std::find(all.begin(), all.end(), s) - all.begin());
    }
    // Writes the answer letters straight into squares, as if typed earlier.
    void fill(std::initializer_list<std::size_t> squares) {
        for (auto i : squares)
            sq(i).set_text(sq(i).get_letter());
    }
    // Selects a square in a direction and lets one pass highlight its word.
    void select_as(std::size_t i, game::Orientation orientation) {
        sq(i).select();
        sq(i).set_orientation(orientation);
        g.frames(1);
    }
    int plays(game::SoundId sound) { return cw().sounds().get(sound).plays(); }
};

TEST_F(PlayTest, FreshBoardStartsOnTheFirstAcrossSquareShowingItsDownWord) {
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(sq(0).get_orientation(), game::Orientation::Down);
    EXPECT_EQ(cw().ClueLabel->text(), "sand");
    EXPECT_EQ(sq(15).color_hex(), "c1deed");
    g.tap_square(0);  // the second tap switches to the across word
    EXPECT_EQ(cw().ClueLabel->text(), "cook");
    EXPECT_EQ(sq(1).color_hex(), "c1deed");
}

TEST_F(PlayTest, NextWrapsFromTheLastOpenAcrossWordToTheFirstOpenDownWordAndBack) {
    select_as(11, game::Orientation::Across);  // across 3, the last open across word
    g.press("NextClueButton");
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(sq(15).get_orientation(), game::Orientation::Down);
    g.frames(1);
    EXPECT_EQ(cw().ClueLabel->text(), "sand");
    // Within the down list Next walks on, then wraps to the first open across word.
    g.press("NextClueButton");
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(cw().ClueLabel->text(), "spring");
    select_as(19, game::Orientation::Down);
    g.press("NextClueButton");
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(sq(0).get_orientation(), game::Orientation::Across);
}

TEST_F(PlayTest, PreviousFromTheFirstOpenDownWordGoesToTheLastOpenAcrossWord) {
    select_as(15, game::Orientation::Down);
    int before = plays(game::SoundId::KeyPress);
    g.press("PrevClueButton");
    EXPECT_EQ(plays(game::SoundId::KeyPress), before + 1);
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(sq(10).get_orientation(), game::Orientation::Across);
    EXPECT_EQ(sq(14).get_orientation(), game::Orientation::Across);
    // Previous from the first open across word wraps to the last open down word.
    select_as(1, game::Orientation::Across);
    g.press("PrevClueButton");
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(sq(4).get_orientation(), game::Orientation::Down);
}

TEST_F(PlayTest, ClueMovesSkipCompleteWordsAndPickTheFirstUnlockedSquare) {
    fill({5, 6, 7, 8, 9});  // across 2 complete but not yet locked
    sq(10).square_complete();
    sq(11).set_text("л");  // shows a letter, still open
    select_as(1, game::Orientation::Across);
    g.press("NextClueButton");  // skips across 2
    EXPECT_EQ(selected(), 11);
    EXPECT_EQ(cw().ClueLabel->text(), "class");
}

TEST_F(PlayTest, ACrossingWordFinishedByTheSameLetterLocksOnlyWithTheNextPass) {
    fill({0, 15, 5, 16});    // down 1 but its last letter
    fill({11, 12, 13, 14});  // across 3 but its first letter
    select_as(10, game::Orientation::Across);
    cw()._key_press("к");
    // Both words are complete but still open: the wrap goes into down 1.
    EXPECT_FALSE(sq(10).is_locked());
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(plays(game::SoundId::WordComplete), 1);
    g.frames(1);
    EXPECT_TRUE(sq(10).is_locked());
    EXPECT_TRUE(sq(0).is_locked());
    EXPECT_EQ(selected(), -1);
    // The save waits for the lock: after 0.05 s both words are in it.
    EXPECT_FALSE(g.storage.file_exists("saved_puzzle.save"));
    g.frames(3);
    EXPECT_EQ(
        g.storage.read_lines("saved_puzzle.save"),
        (std::vector<std::string>{"1001", "0", "5", "10", "11", "12", "13", "14", "15", "16", ""}));
}

TEST_F(PlayTest, LettersMoveTheFocusOnAndBackspaceClearsInPlaceThenMovesBack) {
    select_as(1, game::Orientation::Across);
    cw()._key_press("я");  // a wrong letter moves on like a right one
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(sq(1).get_text(), "я");
    cw()._key_press("в");
    EXPECT_EQ(selected(), 3);
    g.press("Backspace");  // empty square: back one, and clear it
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(sq(2).get_text(), "");
    sq(2).set_text("в");
    g.press("Backspace");  // a square with a letter is cleared in place
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(sq(2).get_text(), "");
    select_as(0, game::Orientation::Across);
    g.press("Backspace");  // first square, empty: nothing changes
    EXPECT_EQ(selected(), 0);
}

TEST_F(PlayTest, LettersTypedIntoALockedSelectedSquareKeepItLockedAndTheFocusSkipsIt) {
    sq(1).square_complete();
    g.tap_square(1);
    g.tap_square(1);  // across: a single-word square keeps its direction
    EXPECT_EQ(selected(), 1);
    cw()._key_press("я");
    EXPECT_TRUE(sq(1).is_locked());
    EXPECT_EQ(sq(1).get_text(), "я");
    EXPECT_FALSE(sq(1).is_complete());
    EXPECT_EQ(selected(), 2);
    select_as(0, game::Orientation::Across);
    cw()._key_press("п");
    EXPECT_EQ(selected(), 2);  // skips the locked square 1
}

TEST_F(PlayTest, TheLastLetterEndsTheGameAndAChangedBoardCanEndItAgain) {
    for (std::size_t i = 0; i < 21; ++i) {
        if (i != 20) fill({i});
    }
    select_as(20, game::Orientation::Down);
    cw()._key_press(sq(20).get_letter());
    EXPECT_TRUE(cw().board().completed());
    EXPECT_TRUE(cw().board().end_game());
    EXPECT_EQ(plays(game::SoundId::PuzzleComplete), 1);
    EXPECT_EQ(plays(game::SoundId::WordComplete), 0);
    EXPECT_EQ(selected(), -1);
    EXPECT_TRUE(cw().LevelCompletePopup_->visible());
    EXPECT_EQ(g.game.global().get_completed_puzzle_number(), 1001);
    EXPECT_EQ(g.storage.read_value("coins.save"), engine::Value{std::int64_t{8}});
    for (std::size_t i = 0; i < 21; ++i)
        EXPECT_TRUE(sq(i).is_locked()) << i;
    g.press("LCCCloseButton");
    EXPECT_FALSE(cw().LevelCompletePopup_->visible());
    // A tapped square takes letters on a finished board, and finishing it
    // again runs the end of the game again.
    g.tap_square(12);
    cw()._key_press("я");
    EXPECT_FALSE(cw().LevelCompletePopup_->visible());
    g.frames(2);
    EXPECT_EQ(sq(12).color_hex(), "f7ebba");  // locked squares keep the locked colour
    EXPECT_EQ(selected(), 12);                // no focus move on a finished board
    cw()._key_press(sq(12).get_letter());
    EXPECT_EQ(plays(game::SoundId::PuzzleComplete), 2);
    EXPECT_TRUE(cw().LevelCompletePopup_->visible());
    // The record did not hold the puzzle when the visit began, so the second
    // finish pays again, though the first has already written it.
    EXPECT_EQ(g.storage.read_value("coins.save"), engine::Value{std::int64_t{11}});
    EXPECT_EQ(g.storage.read_lines("savegame.save"), (std::vector<std::string>{"1001", ""}));
}

TEST_F(PlayTest, ClueButtonsDoNothingOnAFinishedBoardButPreviousStillClicks) {
    cw()._auto_complete_puzzle();
    g.tap_square(3);
    g.press("NextClueButton");
    EXPECT_EQ(selected(), 3);
    int before = plays(game::SoundId::KeyPress);
    g.press("PrevClueButton");
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(plays(game::SoundId::KeyPress), before + 1);
}

TEST_F(PlayTest, ZoomStaysWithinSevenExactLevels) {
    EXPECT_EQ(cw().zoom_level(), 1);
    for (int i = 0; i < 4; ++i)
        g.press("ZoomInButton");
    EXPECT_EQ(cw().zoom_level(), 3);
    EXPECT_EQ(cw().holder().scale().x, 1.953125f);
    g.press("ZoomOutButton");
    g.press("ZoomInButton");
    EXPECT_EQ(cw().holder().scale().x, 1.953125f);
    for (int i = 0; i < 9; ++i)
        g.press("ZoomOutButton");
    EXPECT_EQ(cw().zoom_level(), -3);
    EXPECT_EQ(cw().holder().scale().x, 0.512f);
}

TEST_F(PlayTest, DragFollowsThePointerAndTheZoomLockStopsIt) {
    auto& holder = cw().holder();
    ASSERT_EQ(holder.position(), (engine::Vec2{64, 136}));
    using K = engine::PointerEvent::Kind;
    g.app.push_input(engine::PointerEvent{K::Press, {100, 200}, 1, {}});
    g.frames(1);
    g.app.push_input(engine::PointerEvent{K::Motion, {150, 260}, 1, {50, 60}});
    g.frames(1);
    EXPECT_EQ(holder.position(), (engine::Vec2{114, 196}));
    g.app.push_input(engine::PointerEvent{K::Release, {150, 260}, 1, {}});
    g.frames(1);
    g.press("MenuKey");
    g.press("ZoomCheckButton");
    g.press("PCCloseButton");
    EXPECT_TRUE(g.game.global().get_puzzle_fixed());
    EXPECT_FALSE(cw().ZoomInButton->visible());
    g.app.push_input(engine::PointerEvent{K::Press, {150, 260}, 1, {}});
    g.app.push_input(engine::PointerEvent{K::Motion, {250, 300}, 1, {100, 40}});
    g.frames(2);
    EXPECT_EQ(holder.position(), (engine::Vec2{114, 196}));
}

TEST_F(PlayTest, PhysicalKeyboardTypesCyrillicAndIgnoresOtherLetters) {
    select_as(1, game::Orientation::Across);
    cw().text_input({"Ё"});  // counts as е
    EXPECT_EQ(sq(1).get_text(), "е");
    cw().text_input({"w"});
    EXPECT_EQ(selected(), 2);
    cw().key_input({engine::Key::Backspace});
    EXPECT_EQ(selected(), 1);
}

}  // namespace
