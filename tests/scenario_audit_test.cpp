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

}  // namespace
