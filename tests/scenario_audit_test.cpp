// Played from outside, as a player would: cases where quick hands could make
// the game break its own rules.
#include <cstdint>

#include "engine/folder_store.h"
#include "scenario_support.h"

namespace {

using scenario::json;

// The coin button pressed again while a word hint is still writing its
// letters: the popup must not offer a hint that the balance, once the
// running hint has taken its 3 coins, would not cover.
TEST(ScenarioAudit, HintsOfferedDuringAWordHintCountItsCoinsAsSpent) {
    struct Case {
        std::int64_t balance;
        bool letter_offered;
        bool word_offered;
        std::int64_t after;  // once the second word hint, where offered, is done
    };
    const Case cases[] = {
        {3, false, false, 0},
        {5, true, false, 2},
        {6, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        scenario::DataDir dir;
        engine::FolderStore folder(dir.path());
        engine::Storage(folder).write_value("coins.save", c.balance);
        // The word hint takes a frame a letter, so the second press of the
        // coin button lands while its letters are still going in. A press on
        // a disabled hint is ignored.
        auto r = scenario::run(dir,
                               "press CoinsButton\npress RevealWordButton\npress CoinsButton\n"
                               "dump\npress RevealWordButton\nwait 0.5\ndump\n",
                               scenario::puzzle(1001));
        ASSERT_EQ(r.code, 0) << r.err;
        const json& during = r.dumps[0]["controls"];
        EXPECT_EQ(during["RevealLetterButton"]["disabled"], !c.letter_offered);
        EXPECT_EQ(during["RevealWordButton"]["disabled"], !c.word_offered);
        const json& after = r.dumps[1];
        EXPECT_EQ(after["files"]["coins.save"], c.after);
        EXPECT_EQ(after["controls"]["CoinsButton"]["text"], std::to_string(c.after));
    }
}

// The save after a finished word waits 0.05 s; a second key inside that wait
// that finishes the board has removed the slot, and the waiting save must not
// write it back, or the next run would offer to resume a solved puzzle.
TEST(ScenarioAudit, ASaveStillWaitingWhenTheBoardIsFinishedWritesNothing) {
    scenario::DataDir dir;
    auto letters = scenario::board_letters(1001);
    std::string script;
    // Everything but 13 (the last open letter across) and 19 (down only): the
    // key at 13 finishes across 3 and wraps to 19, whose key ends the game two
    // frames later.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i == 13 || i == 19) continue;
        script += "tap-square " + std::to_string(i) + "\ntype " + letters[i] + "\n";
    }
    script +=
        "wait 0.2\ndump\ntap-square 13\ntype " + letters[13] + letters[19] + "\nwait 0.3\ndump\n";
    auto r = scenario::run(dir, script, scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_TRUE(r.dumps[0]["files"].contains("saved_puzzle.save"));
    const json& end = r.dumps[1];
    EXPECT_TRUE(end["board"]["completed"]);
    EXPECT_FALSE(end["files"].contains("saved_puzzle.save"));
}

}  // namespace
