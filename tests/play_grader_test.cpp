// Grades from play: what was typed and hinted in a word decides its grade,
// a square shared by two words counts for both, and a word is graded once.
#include "game/memory/play_grader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::PlayGrader;
using game::fsrs::Grade;

// Word 0 across over squares 0-2, word 1 down over squares 2-4 (they share 2).
PlayGrader board() {
    return PlayGrader({{0, 1, 2}, {2, 3, 4}}, 5);
}

TEST(PlayGrader, GradesByWhatWasDoneInTheWord) {
    struct Case {
        const char* what;
        std::function<void(PlayGrader&)> play;
        Grade across, down;
    };
    const std::vector<Case> cases = {
        {"typed right",
         [](PlayGrader& g) {
             for (int s = 0; s < 5; ++s)
                 g.typed(s, true);
         },
         Grade::Good, Grade::Good},
        {"a wrong letter, corrected",
         [](PlayGrader& g) {
             g.typed(0, false);
             g.typed(0, true);
         },
         Grade::Hard, Grade::Good},
        {"a wrong letter in the shared square", [](PlayGrader& g) { g.typed(2, false); },
         Grade::Hard, Grade::Hard},
        {"one letter hinted", [](PlayGrader& g) { g.hinted(4); }, Grade::Good, Grade::Hard},
        {"the word hint",
         [](PlayGrader& g) {
             g.word_hinted(1);
             for (int s : {2, 3, 4})
                 g.hinted(s);
         },
         Grade::Hard, Grade::Again},
        {"every letter hinted one by one",
         [](PlayGrader& g) {
             for (int s : {0, 1, 2})
                 g.hinted(s);
         },
         Grade::Again, Grade::Hard},
        {"squares out of range are ignored",
         [](PlayGrader& g) {
             g.typed(-1, false);
             g.typed(9, false);
             g.hinted(5);
             g.word_hinted(2);
         },
         Grade::Good, Grade::Good},
    };
    for (const Case& c : cases) {
        PlayGrader g = board();
        c.play(g);
        EXPECT_EQ(g.grade(0), c.across) << c.what;
        EXPECT_EQ(g.grade(1), c.down) << c.what;
    }
}

TEST(PlayGrader, EachWordIsGradedOnce) {
    PlayGrader g = board();
    g.settle(1);  // locked in progress restored from an earlier visit
    EXPECT_EQ(g.take(0), Grade::Good);
    g.typed(0, false);  // retyped after a reset of the board
    EXPECT_EQ(g.take(0), std::nullopt);
    EXPECT_EQ(g.take(1), std::nullopt);
    EXPECT_EQ(g.take(7), std::nullopt);
    EXPECT_TRUE(g.graded(0));
}

}  // namespace
