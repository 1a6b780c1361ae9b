// The Home screen across runs on one data folder: each run_script call is one
// run of the game, with a fresh run state.
#include "engine/folder_store.h"
#include "scenario_support.h"

namespace {

using scenario::json;
using scenario::on;

// The balance of 5 is the 2 starting coins plus the first-day 3. The first dump is taken before
// the video timer has ticked and the second after it, so the two show what the start itself writes
// and what waits for the timer.
TEST(ScenarioHome, FirstRunCreatesTheFilesAndGrantsTheFirstDayReward) {
    scenario::DataDir dir;
    auto r = scenario::run(dir, "dump\nwait 1\ndump\n", on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& d = r.dumps[0];
    EXPECT_EQ(d["screen"], "Home");
    EXPECT_EQ(d["popups"], json::array({"DailyRewardsPopup"}));
    EXPECT_EQ(d["controls"]["CoinsButton"]["text"], "5");
    // The whole map is compared, so a file too many fails as well: neither reward_date.save nor
    // saved_puzzle.save may exist yet. The parentheses around the braces keep the macro from
    // splitting its argument at their commas.
    EXPECT_EQ(d["files"], (json{{"video_ads.save", 10},
                                {"coins.save", 5},
                                {"savegame.save", {""}},
                                {"game_played_dates.save", {"2026-12-30", ""}}}));
    EXPECT_EQ(d["console"],
              (json{"There is no video ad setting!", "file not found", "no saved puzzle"}));
    EXPECT_TRUE(d["controls"]["VideoRewardsButton"]["pressed"]);
    EXPECT_TRUE(d["global"]["reward_videos_enabled"]);
    EXPECT_EQ(scenario::statuses(d)[1001], "open");
    EXPECT_EQ(scenario::statuses(d)[2001], "open");
    // 1002 stays locked until 1001 is on record;
    // FinishingAPuzzleOpensTheNextAndQuittingAtThePopupKeepsIt shows it opening.
    EXPECT_EQ(scenario::statuses(d)[1002], "locked");
    // The first tick of the video timer writes the reward date.
    EXPECT_EQ(r.dumps[1]["files"]["reward_date.save"], "2020-1-1");
}

// Three runs share one folder, so only the files carry over. The balance goes 5, 5, then 5 + 2 =
// 7.
TEST(ScenarioHome, SameDayGivesNothingAndTheNextDayGivesTwo) {
    scenario::DataDir dir;
    scenario::run(dir, "", on(2026, 12, 30));
    auto same = scenario::run(dir, "dump\n", on(2026, 12, 30));
    EXPECT_EQ(same.dumps[0]["popups"], json::array());
    EXPECT_EQ(same.dumps[0]["files"]["coins.save"], 5);
    EXPECT_TRUE(same.dumps[0]["global"]["checked_save"]);  // went on to the resume offer
    auto next = scenario::run(dir, "dump\n", on(2026, 12, 31));
    EXPECT_EQ(next.dumps[0]["popups"], json::array({"DailyRewardsPopup"}));
    EXPECT_EQ(next.dumps[0]["files"]["coins.save"], 7);
    // With the reward popup up, the start has not gone on to the resume offer, unlike the same-day
    // run above.
    EXPECT_FALSE(next.dumps[0]["global"]["checked_save"]);
    // The match is exact, order included: the first day stands twice and empty entries stay
    // between the dates, so this list must not be read as one entry per day.
    EXPECT_EQ(next.dumps[0]["files"]["game_played_dates.save"],
              (json{"2026-12-30", "", "2026-12-30", "", "2026-12-31", ""}));
}

TEST(ScenarioHome, DataResetKeepsCoinsAndGrantsTheFirstDayRewardAgain) {
    scenario::DataDir dir;
    // The first wait lets the video timer write reward_date.save, so that its absence after the
    // reset means something. The wait after the reset is kept at 0.2 s, too short for the timer to
    // write the file again.
    auto r =
        scenario::run(dir,
                      "wait 1.1\npress DRCCloseButton\npress MenuButton\npress ResetDataButton\n"
                      "dump\npress RCCResetDataButton\nwait 0.2\ndump\n",
                      on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["popups"], json::array({"ResetPopup"}));
    const json& after = r.dumps[1];
    // A new folder would end at 5; 8 shows that the balance survived and that the 2 starting coins
    // were not given a second time.
    EXPECT_EQ(after["files"]["coins.save"], 8);  // 5, then the first-day 3 again
    EXPECT_EQ(after["files"]["video_ads.save"], 10);
    // Asked with contains, because indexing a const json object with a key it lacks is not
    // allowed.
    EXPECT_FALSE(after["files"].contains("reward_date.save"));
    EXPECT_EQ(after["popups"], json::array({"DailyRewardsPopup"}));
}

TEST(ScenarioHome, FinishingAPuzzleOpensTheNextAndQuittingAtThePopupKeepsIt) {
    scenario::DataDir dir;
    // An empty script still goes through a Home start. It uses up the day's reward, so no popup
    // stands over the puzzle buttons in the runs below.
    scenario::run(dir, "", on(2026, 12, 30));
    // Solve 1001 from Home and quit at the completion popup, as a player may.
    auto r = scenario::run(
        dir, "press PuzzleButton1001\nwait 0.2\n" + scenario::solve_script(1001) + "dump\nclose\n",
        on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& d = r.dumps[0];
    EXPECT_EQ(d["popups"], json::array({"LevelCompletePopup"}));
    EXPECT_EQ(d["files"]["savegame.save"], (json{"1001", ""}));
    // 5 from the first start plus 3 for the finish, already on file while the popup is still open.
    EXPECT_EQ(d["files"]["coins.save"], 8);
    EXPECT_FALSE(d["files"].contains("saved_puzzle.save"));
    auto next = scenario::run(dir, "dump\n", on(2026, 12, 30));
    auto st = scenario::statuses(next.dumps[0]);
    EXPECT_EQ(st[1001], "complete");
    EXPECT_EQ(st[1002], "open");
    EXPECT_EQ(next.dumps[0]["home"]["buttons"][0]["tint"], "b6d299");
    // Opened again, the solved puzzle shows solved and pays nothing.
    auto again = scenario::run(dir, "press PuzzleButton1001\nwait 0.2\ndump\n", on(2026, 12, 30));
    // completed says that the board is solved, while end_game turns true only when it is finished
    // during the visit. A puzzle opened already solved therefore has the first without the second.
    EXPECT_TRUE(again.dumps[0]["board"]["completed"]);
    EXPECT_FALSE(again.dumps[0]["board"]["end_game"]);
}

TEST(ScenarioHome, AllThirtySolvedLeavesNoOpenButtonInThatDifficulty) {
    scenario::DataDir dir;
    std::vector<std::string> all;
    for (int n = 2001; n <= 2030; ++n)
        all.push_back(std::to_string(n));
    engine::FolderStore folder(dir.path());
    // The record is written straight to the folder before any run, which spares playing thirty
    // boards.
    engine::Storage(folder).write_lines("savegame.save", all);
    auto r = scenario::run(dir, "dump\n");
    auto st = scenario::statuses(r.dumps[0]);
    for (int n = 2001; n <= 2030; ++n)
        EXPECT_EQ(st[n], "complete") << n;
    // The other two difficulties have nothing on record, so their first puzzles must still be
    // open: progress in one does not move another.
    EXPECT_EQ(st[1001], "open");
    EXPECT_EQ(st[3001], "open");
}

TEST(ScenarioHome, ReleaseWithin23PixelsOpensThePuzzleAndAt24ItDoesNot) {
    scenario::DataDir dir;
    scenario::run(dir, "", on(2026, 12, 30));
    // The tile of 1001 stands at (22, 188) and is 112 px square.
    auto moved = [&](int dy) {
        // The press at (70, 240) and each release stay on the tile, which spans y 188 to 300: 240
        // + 24 = 264 and 240 - 24 = 216. Only the distance travelled can then decide, not where
        // the finger lifts.
        return scenario::run(
                   dir, "drag 70 240 70 " + std::to_string(240 + dy) + " 0.2\nwait 0.2\ndump\n",
                   on(2026, 12, 30))
            .dumps[0]["screen"];
    };
    EXPECT_EQ(moved(23), "Crossword");
    EXPECT_EQ(moved(-23), "Crossword");
    EXPECT_EQ(moved(24), "Home");
    EXPECT_EQ(moved(-24), "Home");
    // Sideways the distance does not count.
    auto side = scenario::run(dir, "drag 70 240 130 240 0.2\nwait 0.2\ndump\n", on(2026, 12, 30));
    // 60 px sideways is well past the vertical limit, yet x = 130 is still inside the tile's right
    // edge at 22 + 112 = 134.
    EXPECT_EQ(side.dumps[0]["screen"], "Crossword");
}

TEST(ScenarioHome, OnlyTheShownListScrolls) {
    scenario::DataDir dir;
    scenario::run(dir, "", on(2026, 12, 30));
    // The finger goes up 300 px while Hard is the shown tab.
    auto r = scenario::run(dir, "press Hard\ndrag 270 800 270 500 0.5\nwait 0.5\ndump\n",
                           on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& d = r.dumps[0];
    EXPECT_EQ(d["home"]["selected_tab"], 2);
    EXPECT_EQ(d["global"]["puzzle_group"], "hard");
    // The Hard list moved up by the drag; the Easy one stayed at the top.
    double easy_y = d["controls"]["PuzzleButton1001"]["rect"]["y"];
    double hard_y = d["controls"]["PuzzleButton3001"]["rect"]["y"];
    EXPECT_EQ(easy_y, 188);
    EXPECT_LT(hard_y, 188);
    // The hidden list's buttons still appear in the dump with their rects, which is what lets the
    // Easy position be compared at all.
    EXPECT_FALSE(d["controls"]["PuzzleButton1001"]["visible"]);
}

TEST(ScenarioHome, BackRequestsClosePopupsInTheirOrderThenQuit) {
    scenario::DataDir dir;
    // Each of the first three backs is used up by one open popup: the daily reward, the reset
    // question, the menu. The fourth finds none open, so it quits.
    auto r = scenario::run(dir,
                           "back\ndump\n"  // hides the daily popup, no resume offer
                           "press MenuButton\npress ResetDataButton\nback\ndump\n"
                           "press MenuButton\nback\ndump\nback\ndump\n",
                           on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);  // the last back quits before its dump
    EXPECT_EQ(r.dumps[0]["popups"], json::array());
    EXPECT_FALSE(r.dumps[0]["global"]["checked_save"]);
    EXPECT_EQ(r.dumps[1]["popups"], json::array());
    EXPECT_EQ(r.dumps[2]["popups"], json::array());
}

}  // namespace

namespace {

TEST(ScenarioHome, RewardVideoPaysOnceADayAndNoVideoSaysSo) {
    scenario::DataDir dir;
    // The first 1.1 s give the timer a tick to show the video button, the 15 s let the video run
    // to its end, and the last 1.1 s give the timer another tick to hide the button again.
    auto r = scenario::run(dir,
                           "wait 1.1\ndump\npress DRCVideoButton\nwait 15\nwait 1.1\n"
                           "press CoinsButton\ndump\n",
                           on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.dumps[0]["controls"]["DRCVideoButton"]["visible"]);
    const json& after = r.dumps[1];
    EXPECT_EQ(after["files"]["coins.save"], 8);
    // The paid video replaces the 2020-1-1 of the first tick with today, and with today on file
    // the button stays hidden.
    EXPECT_EQ(after["files"]["reward_date.save"], "2026-12-30");
    EXPECT_FALSE(after["controls"]["DRCVideoButton"]["visible"]);
    // The first-run messages are absent here: a dump's console holds only what was printed since
    // the dump before it.
    EXPECT_EQ(after["console"], (json{"reward video opened", "reward video closed"}));
    // With no video to be had, the button reports it.
    scenario::DataDir none;
    // This half needs its own folder: in the first one today's reward is already taken, which
    // would hide the button whatever the network offers.
    app::Options o = on(2026, 12, 30);
    o.ads = "none";
    auto n = scenario::run(none, "wait 1.1\ndump\n", o);
    // Only the last entry is checked, since the messages of a first run come before it.
    EXPECT_EQ(n.dumps[0]["console"].back(), "error loading reward video");
    EXPECT_FALSE(n.dumps[0]["controls"]["DRCVideoButton"]["visible"]);
}

}  // namespace

namespace {

TEST(ScenarioHome, AFillingNetworkReportsItsBannerAndHomeRecordsIt) {
    struct Case {
        const char* ads;
        bool loaded;
    };
    for (const Case& c : {Case{"fill", true}, Case{"none", false}, Case{"off", false}}) {
        SCOPED_TRACE(c.ads);
        scenario::DataDir dir;
        app::Options o = on(2026, 12, 30);
        o.ads = c.ads;
        // The dumps fall at 0.4 s and 0.6 s, one on each side of the load time.
        auto r = scenario::run(dir, "wait 0.4\ndump\nwait 0.2\ndump\n", o);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_FALSE(r.dumps[0]["global"]["banner_loaded"]);  // a load takes 0.5 s
        EXPECT_EQ(r.dumps[1]["global"]["banner_loaded"], c.loaded);
        const json& console = r.dumps[1]["console"];
        // Counting, rather than looking for one match, also fails if the banner is reported twice.
        EXPECT_EQ(std::count(console.begin(), console.end(), json("banner loaded")),
                  c.loaded ? 1 : 0);
    }
}

}  // namespace
