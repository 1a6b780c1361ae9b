// Coin grants around a finished puzzle: the completion record is written the
// moment a game ends, yet the grants of the visit go by the record as it stood
// when the visit began. Also hand-edited balances and records.
#include <cstdint>
#include <limits>

#include "engine/folder_store.h"
#include "game/coins.h"
#include "scenario_support.h"

namespace {

using scenario::json;
using scenario::on;

// A first Home start on the test's day: 2 coins, then the first-day 3.
void first_run(const scenario::DataDir& dir) {
    scenario::run(dir, "", on(2026, 12, 30));
}

const std::string kOpen1001 = "press PuzzleButton1001\nwait 1.2\n";
const std::string kWatchVideo = "press CoinsButton\npress RCVideoButton\nwait 15\nwait 0.1\n";

TEST(ScenarioCoins, FinishingVisitPaysForAVideoAndForEachFinish) {
    // The letter typed over square 0 to take the finished board apart again.
    const std::string first = scenario::board_letters(1001)[0];
    const std::string other = first == "я" ? "ю" : "я";
    struct Case {
        const char* name;
        std::string after_first_finish;
        std::int64_t coins;
    };
    const Case cases[] = {
        {"video", kWatchVideo, 11},
        {"reset and finish again",
         "press MenuKey\npress ResetButton\nwait 0.1\n" + scenario::solve_script(1001), 11},
        {"retype a letter", "tap-square 0\ntype " + other + "\ntype " + first + "\n", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::DataDir dir;
        first_run(dir);
        auto r = scenario::run(dir,
                               kOpen1001 + scenario::solve_script(1001) + "dump\n" +
                                   "press LCCCloseButton\n" + c.after_first_finish + "dump\n",
                               on(2026, 12, 30));
        ASSERT_EQ(r.code, 0) << r.err;
        // The first finish is on file at once, and paid.
        EXPECT_EQ(r.dumps[0]["files"]["savegame.save"], (json{"1001", ""}));
        EXPECT_EQ(r.dumps[0]["files"]["coins.save"], 8);
        const json& d = r.dumps[1];
        EXPECT_EQ(d["files"]["coins.save"], c.coins);
        EXPECT_EQ(d["controls"]["CoinsButton"]["text"], std::to_string(c.coins));
        EXPECT_EQ(d["files"]["savegame.save"], (json{"1001", ""}));
    }
}

TEST(ScenarioCoins, QuittingAtThePopupKeepsTheFinishAndLaterVisitsPayNothing) {
    scenario::DataDir dir;
    first_run(dir);
    auto quit =
        scenario::run(dir, kOpen1001 + scenario::solve_script(1001) + "close\n", on(2026, 12, 30));
    ASSERT_EQ(quit.code, 0) << quit.err;
    // Opened solved on the next run: neither a video nor a second finish pays.
    auto later = scenario::run(dir,
                               kOpen1001 + "dump\n" + kWatchVideo +
                                   "press MenuKey\npress ResetButton\nwait 0.1\n" +
                                   scenario::solve_script(1001) + "dump\n",
                               on(2026, 12, 30));
    ASSERT_EQ(later.code, 0) << later.err;
    EXPECT_TRUE(later.dumps[0]["board"]["completed"]);
    EXPECT_FALSE(later.dumps[0]["board"]["end_game"]);
    const json& d = later.dumps[1];
    EXPECT_TRUE(d["board"]["end_game"]);
    EXPECT_EQ(d["popups"], json::array({"LevelCompletePopup"}));
    EXPECT_EQ(d["files"]["coins.save"], 8);
    EXPECT_EQ(d["controls"]["CoinsButton"]["text"], "8");
    EXPECT_EQ(d["files"]["savegame.save"], (json{"1001", ""}));
}

TEST(ScenarioCoins, HandEditedRecordIsRewrittenAsHomeWouldAndPaddedEntriesNameNothing) {
    scenario::DataDir dir;
    first_run(dir);
    // Only the exact decimal text names a puzzle: "01002" does not hold 1002,
    // so finishing it pays, and the padded and stray entries drop out.
    engine::FolderStore folder(dir.path());
    engine::Storage(folder).write_lines("savegame.save",
                                        {"01003", "3001", "01002", "1001", "0001003", "x", ""});
    auto r = scenario::run(dir, "wait 0.2\n" + scenario::solve_script(1002) + "dump\n",
                           scenario::puzzle(1002));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& d = r.dumps[0];
    EXPECT_TRUE(d["board"]["end_game"]);
    EXPECT_EQ(d["files"]["coins.save"], 8);
    EXPECT_EQ(d["files"]["savegame.save"], (json{"1001", "1002", "3001", ""}));
}

TEST(ScenarioCoins, GrantsOnAHugeBalanceStopAtTheLargestValue) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        std::string script;
        app::Options options;
    };
    const Case cases[] = {
        {"first finish", "wait 0.2\n" + scenario::solve_script(1001) + "dump\n",
         scenario::puzzle(1001)},
        {"daily reward", "dump\n", on(2026, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scenario::DataDir dir;
        first_run(dir);
        engine::FolderStore folder(dir.path());
        engine::Storage(folder).write_value("coins.save", kMax - 1);
        auto r = scenario::run(dir, c.script, c.options);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.dumps[0]["files"]["coins.save"], kMax);
        EXPECT_EQ(r.dumps[0]["controls"]["CoinsButton"]["text"], std::to_string(kMax));
    }
}

// The coin button's face for a balance too long to show whole at a readable
// size; its text keeps every digit (above).
TEST(ScenarioCoins, ALongBalanceIsShortenedOnTheFaceNeverRoundedUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1K"},
        {"1999", "1.99K"},
        {"12345", "12.3K"},
        {"999999", "999K"},
        {"1000000", "1M"},
        {"12345678901", "12.3B"},
        {"999999999999999", "999T"},
        {"1000000000000000", "1×10¹⁵"},
        {"9223372036854775807", "9.22×10¹⁸"},
        {"-9223372036854775808", "-9.22×10¹⁸"},
        {"0001234", "1.23K"},
        {"Hint", "Hint"},
        {"", ""},
        {"12a4", "12a4"},
    };
    for (const auto& [balance, face] : cases)
        EXPECT_EQ(game::coins::short_balance(balance), face) << balance;
}

}  // namespace
