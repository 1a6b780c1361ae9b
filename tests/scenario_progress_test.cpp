// Saved progress, the resume offer, hints and coins, the pause popup and
// leaving the board, over several runs on one data folder.
#include <fstream>

#include "engine/folder_store.h"
#include "scenario_support.h"

namespace {

using scenario::json;

// The scripted runs in these tests share this one date. After first_run, a later run on the same
// folder therefore falls on a day already played, and no daily popup stands between the script and
// Home.
app::Options today() {
    app::Options o;
    o.date = engine::Date{2026, 12, 30};
    return o;
}

// A run that starts on Home on a day already played, with the daily popup
// out of the way: the resume offer is made at once.
void first_run(const scenario::DataDir& dir) {
    // The script is empty because only what a start leaves in the folder matters here. The date
    // must match that of the runs that follow.
    scenario::run(dir, "", today());
}

// Returns a reference into the dump, so the result holding the dump must outlive it. The index is
// the same cell number that tap-square takes.
const json& square(const json& dump, int i) {
    return dump["board"]["squares"][i];
}

TEST(ScenarioProgress, LeavingWithoutAFinishedWordSavesThePuzzleAloneAndOffersIt) {
    scenario::DataDir dir;
    first_run(dir);
    // The letter goes into square 1, which lies in across 1 only (cells 0 to 4). One letter
    // finishes no word, so nothing gets locked before leaving.
    auto r = scenario::run(dir,
                           "press PuzzleButton1001\nwait 0.2\ntap-square 1\ntype д\n"
                           "press MenuKey\npress PCBackButton\nwait 0.3\ndump\n"
                           "wait 1\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    const json& home = r.dumps[0];
    // The puzzle number comes first and no cell index follows it. The extra parentheses keep the
    // comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(home["files"]["saved_puzzle.save"], (json{"1001", ""}));
    EXPECT_TRUE(home["home"]["buttons"][0]["marker"]);
    // The offer was made in this run's first Home start, before the slot existed.
    EXPECT_EQ(r.dumps[1]["popups"], json::array());
    // A second process-like run on the same folder finds the slot at its start. The script waits 1
    // s because the offer opens only then, and LoadButton cannot be pressed earlier.
    auto next =
        scenario::run(dir, "wait 1\ndump\npress LoadButton\ndump\nwait 0.2\ndump\n", today());
    ASSERT_EQ(next.code, 0) << next.err;
    EXPECT_EQ(next.dumps[0]["popups"], json::array({"LoadSavedPuzzlePopup"}));
    // The number shown counts within the difficulty: 1001 is easy #1, as 2010 is Normal #10
    // further down.
    EXPECT_EQ(next.dumps[0]["controls"]["TextLabel"]["text"], "Resume easy puzzle #1?");
    // This dump is taken right after the press, before the board opens. The button is already
    // disabled, so a second press cannot load twice.
    EXPECT_TRUE(next.dumps[1]["controls"]["LoadButton"]["disabled"]);
    const json& board = next.dumps[2]["board"];
    EXPECT_EQ(next.dumps[2]["screen"], "Crossword");
    EXPECT_EQ(square(next.dumps[2], 1)["text"], "");  // typed letters are not kept
    // The selection is not kept either: the board opens on square 0, although the earlier run last
    // tapped square 1.
    EXPECT_TRUE(square(next.dumps[2], 0)["selected"]);
    EXPECT_FALSE(board["completed"]);
}

TEST(ScenarioProgress, FinishedWordsAndRevealedLettersComeBackLocked) {
    scenario::DataDir dir;
    first_run(dir);
    auto letters = scenario::board_letters(1001);
    std::string across1;
    // Cells 0 to 4 are the whole of across 1. Each entry is a string and not a char, since a
    // Cyrillic letter takes more than one byte in UTF-8.
    for (int i = 0; i < 5; ++i)
        across1 += letters[i];
    // Across 1 typed whole, then a letter revealed in across 3.
    auto r = scenario::run(dir,
                           "press PuzzleButton1001\nwait 0.2\ntap-square 0\ntype " + across1 +
                               "\nwait 0.1\ntap-square 12\npress CoinsButton\n"
                               "press RevealLetterButton\nwait 0.1\ntap-square 11\ntype я\n"
                               "press MenuKey\npress PCBackButton\nwait 0.3\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    // Cells 0 to 4 are saved because their word is finished, and 12 because a hint revealed it,
    // though neither word through 12 is complete. The letter typed into 11 is missing, as it was
    // never locked.
    EXPECT_EQ(r.dumps[0]["files"]["saved_puzzle.save"],
              (json{"1001", "0", "1", "2", "3", "4", "12", ""}));
    // A new player has 5 coins and a letter hint costs 1, so 4 remain.
    EXPECT_EQ(r.dumps[0]["files"]["coins.save"], 4);
    auto back = scenario::run(dir, "press PuzzleButton1001\nwait 0.2\ndump\n", today());
    const json& d = back.dumps[0];
    for (int i : {0, 1, 2, 3, 4, 12})
        EXPECT_TRUE(square(d, i)["locked"]) << i;
    EXPECT_EQ(square(d, 12)["text"], letters[12]);
    EXPECT_EQ(square(d, 11)["text"], "");
}

TEST(ScenarioProgress, OpeningAnotherPuzzleDiscardsTheSlot) {
    scenario::DataDir dir;
    first_run(dir);
    engine::FolderStore folder(dir.path());
    // The slot is written by hand after first_run: puzzle 2010 with cell 3 locked. The next run is
    // then the first to see it.
    engine::Storage(folder).write_lines("saved_puzzle.save", {"2010", "3"});
    auto r = scenario::run(dir,
                           "wait 1\ndump\npress LSPCloseButton\npress Normal\n"
                           "press PuzzleButton2001\nwait 0.2\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["controls"]["TextLabel"]["text"], "Resume Normal puzzle #10?");
    for (const json& b : r.dumps[0]["home"]["buttons"]) {
        // The marker must be on for the slot's own puzzle and off for the other tiles listed.
        EXPECT_EQ(b["marker"], b["puzzle"] == 2010) << b["puzzle"];
    }
    // Opening 2001 is enough to drop the slot; no letter has been typed there yet.
    EXPECT_FALSE(r.dumps[1]["files"].contains("saved_puzzle.save"));
}

TEST(ScenarioProgress, TheOfferComesOncePerRun) {
    scenario::DataDir dir;
    first_run(dir);
    engine::FolderStore folder(dir.path());
    // A puzzle number without any cells is a valid slot, and it is enough to bring the offer.
    engine::Storage(folder).write_lines("saved_puzzle.save", {"1001"});
    // The last wait is 1.5 s, longer than the 1 s after which an offer opens, so a second offer
    // would show in the dump.
    auto r = scenario::run(dir,
                           "wait 1\npress LSPCloseButton\npress PuzzleButton1001\nwait 0.2\n"
                           "press MenuKey\npress PCBackButton\nwait 1.5\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["screen"], "Home");
    EXPECT_EQ(r.dumps[0]["popups"], json::array());
    // The slot outlives both the refused offer and the opening of its own puzzle; only another
    // puzzle discards it.
    EXPECT_TRUE(r.dumps[0]["home"]["buttons"][0]["marker"]);
}

TEST(ScenarioProgress, HintButtonsFollowTheBalance) {
    struct Case {
        int coins;
        bool letter;
        bool word;
    };
    // The balances sit at the limits: 3 is exactly the price of a word, 2 pays for a letter but
    // not for a word, and 0 pays for neither.
    for (const Case c : {Case{3, true, true}, Case{2, true, false}, Case{0, false, false}}) {
        scenario::DataDir dir;
        first_run(dir);
        engine::FolderStore folder(dir.path());
        engine::Storage(folder).write_value("coins.save", std::int64_t{c.coins});
        auto r = scenario::run(dir, "press PuzzleButton1001\nwait 0.2\npress CoinsButton\ndump\n",
                               today());
        const json& ctl = r.dumps[0]["controls"];
        EXPECT_EQ(ctl["RevealLetterButton"]["disabled"], !c.letter) << c.coins;
        EXPECT_EQ(ctl["RevealWordButton"]["disabled"], !c.word) << c.coins;
        // Cancel does not depend on the balance, so a player without coins can still close the
        // popup.
        EXPECT_FALSE(ctl["RCCancelButton"]["disabled"]);
    }
}

TEST(ScenarioProgress, WordHintCostsThreeAndWritesEachLetterIntoItsSquare) {
    scenario::DataDir dir;
    first_run(dir);
    auto letters = scenario::board_letters(1001);
    // Tap another square while the hint runs: the letters still land in the word.
    auto r = scenario::run(dir,
                           "press PuzzleButton1001\nwait 0.2\ntap-square 1\npress CoinsButton\n"
                           "press RevealWordButton\ntap-square 11\nwait 0.3\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    const json& d = r.dumps[0];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(square(d, i)["text"], letters[i]) << i;
        EXPECT_TRUE(square(d, i)["locked"]) << i;
    }
    EXPECT_EQ(square(d, 11)["text"], "");
    // The starting 5 coins less the 3 of a word hint.
    EXPECT_EQ(d["files"]["coins.save"], 2);
    // The hint saves the five cells of its word as a finished word does. Square 11, tapped while
    // it ran, leaves no trace.
    EXPECT_EQ(d["files"]["saved_puzzle.save"], (json{"1001", "0", "1", "2", "3", "4", ""}));
}

TEST(ScenarioProgress, BoardRewardVideoPaysThreeAndTheButtonGoesAway) {
    scenario::DataDir dir;
    first_run(dir);
    auto r = scenario::run(dir,
                           "press PuzzleButton1001\nwait 1.2\npress CoinsButton\ndump\n"
                           "press RCVideoButton\nwait 14.9\ndump\nwait 0.1\nwait 1\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.dumps[0]["controls"]["RCVideoButton"]["visible"]);
    // The countdown runs its 15 s before the video counts as watched.
    EXPECT_EQ(r.dumps[1]["ads"]["rewarded_video"], "showing");
    // At 14.9 s nothing is paid yet; the remaining 0.1 s completes the countdown and brings the
    // balance from 5 to 8.
    EXPECT_EQ(r.dumps[1]["files"]["coins.save"], 5);
    EXPECT_EQ(r.dumps[2]["files"]["coins.save"], 8);
    EXPECT_EQ(r.dumps[2]["controls"]["CoinsButton"]["text"], "8");
    EXPECT_FALSE(r.dumps[2]["controls"]["RCVideoButton"]["visible"]);
    // Closed with its own button, a video pays nothing.
    scenario::DataDir closed;
    // A folder of its own, so that the balance starts from 5 again and not from the 8 just earned.
    first_run(closed);
    auto c = scenario::run(closed,
                           "press PuzzleButton1001\nwait 1.2\npress CoinsButton\n"
                           "press RCVideoButton\nwait 5\npress AdCloseButton\nwait 1\ndump\n",
                           today());
    ASSERT_EQ(c.code, 0) << c.err;
    EXPECT_NE(c.dumps[0]["ads"]["rewarded_video"], "showing");
    EXPECT_EQ(c.dumps[0]["files"]["coins.save"], 5);
}

TEST(ScenarioProgress, LeavingAFinishedPuzzleShowsTheInterstitialThenGoesHome) {
    scenario::DataDir dir;
    first_run(dir);
    auto r = scenario::run(
        dir,
        "press PuzzleButton1001\nwait 1\n" + scenario::solve_script(1001) +
            "press LCCBackButton\ndump\npress AdCloseButton\nwait 0.1\ndump\nwait 0.2\n"
            "dump\n",
        today());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["ads"]["interstitial"], "showing");
    // At -80 dB the board's click is practically silent while the ad is showing.
    EXPECT_EQ(r.dumps[0]["sounds"]["Crossword"]["ButtonClick"]["volume_db"], -80);
    // Closing the ad does not switch screens at once: 0.1 s later the board is still there, and
    // after another 0.2 s Home is.
    EXPECT_EQ(r.dumps[1]["screen"], "Crossword");
    EXPECT_EQ(r.dumps[2]["screen"], "Home");
}

TEST(ScenarioProgress, PausePopupTitleResetAndBackOrder) {
    scenario::DataDir dir;
    first_run(dir);
    auto r = scenario::run(dir,
                           "press Hard\npress PuzzleButton3001\nwait 0.2\npress MenuKey\ndump\n"
                           "back\ndump\n",
                           today());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["controls"]["PCPuzzleNumber"]["text"], "Hard Puzzle #1");
    EXPECT_TRUE(r.dumps[0]["controls"]["ResetButton"]["disabled"]);
    // Back closes the open popup first and stays on the board; leaving would take another step.
    EXPECT_EQ(r.dumps[1]["popups"], json::array());
    EXPECT_EQ(r.dumps[1]["screen"], "Crossword");
    // A solved puzzle: Reset is enabled and starts it over.
    engine::FolderStore folder(dir.path());
    // This file lists the finished puzzles, so 1001 opens as completed without being solved in the
    // run.
    engine::Storage(folder).write_lines("savegame.save", {"1001"});
    auto s = scenario::run(dir,
                           "press PuzzleButton1001\nwait 0.2\npress MenuKey\ndump\n"
                           "press ResetButton\ndump\n",
                           today());
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_FALSE(s.dumps[0]["controls"]["ResetButton"]["disabled"]);
    EXPECT_TRUE(s.dumps[0]["board"]["completed"]);
    EXPECT_FALSE(s.dumps[1]["board"]["completed"]);
    EXPECT_EQ(square(s.dumps[1], 3)["text"], "");
    // Reset clears the board only. The puzzle stays in the list of finished ones.
    EXPECT_EQ(s.dumps[1]["files"]["savegame.save"], (json{"1001", ""}));
}

TEST(ScenarioProgress, BadSlotsAreReadByTheRulesWithoutACrash) {
    // The cases include bytes that are not UTF-8, an index too large for 64 bits, a negative and a
    // repeated index, CRLF line ends, and a last line without its newline.
    const std::vector<std::string> slots = {
        std::string("\xff\xfe garbage\n\n\n", 13),
        "1001\n99999999999999999999999\n-1\n3\n3\n",
        "1001\r\n0\r\n1\r\n",
        "1001\n0\n1",
        "",
    };
    for (const auto& bytes : slots) {
        scenario::DataDir dir;
        first_run(dir);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the run starts. Binary mode keeps the line ends as given.
        std::ofstream(dir.path() / "saved_puzzle.save", std::ios::binary) << bytes;
        // Before the resume offer opens at 1 s, so that the tile can be tapped.
        auto r =
            scenario::run(dir, "wait 0.5\ndump\npress PuzzleButton1001\nwait 0.2\ndump\n", today());
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 2u) << bytes;
        // Puzzle 1001 has 21 squares, 15 in its across words and 6 more in the down words. The
        // board opens whole whatever the slot held.
        EXPECT_EQ(r.dumps[1]["board"]["squares"].size(), 21u);
    }
    // A slot of megabytes is read whole and matched by a set: still quick.
    fixture::Game g;
    {
        // The inner scope closes the file before the game starts and reads it. The values run from
        // 0 to 49, so each real cell 0 to 20 appears 8000 times and 21 to 49 match no square.
        std::ofstream big(g.dir / "saved_puzzle.save", std::ios::binary);
        big << "1001\n";
        for (int i = 0; i < 400000; ++i)
            big << (i % 50) << '\n';
    }
    g.start(1001);
    EXPECT_TRUE(g.square(20).is_locked());
    // The slot names all 21 cells, yet the puzzle does not count as completed: locked cells from a
    // slot do not finish it.
    EXPECT_FALSE(g.crossword().board().completed());
}

TEST(ScenarioProgress, WrongKindOrTruncatedCoinsFileReadsAsNothing) {
    // In turn: a value of the wrong kind, an object cut off before its closing brace, and a bare
    // number without the surrounding object.
    for (const char* bytes :
         {"{\"format\":1,\"text\":\"lots\"}\n", "{\"format\":1,\"int\":7", "7"}) {
        scenario::DataDir dir;
        first_run(dir);
        std::ofstream(dir.path() / "coins.save", std::ios::binary) << bytes;
        auto r = scenario::run(dir, "press PuzzleButton1001\nwait 0.2\ndump\n", today());
        ASSERT_EQ(r.code, 0) << r.err;
        // An unreadable balance counts as 0, not as the 5 coins a new player gets.
        EXPECT_EQ(r.dumps[0]["controls"]["CoinsButton"]["text"], "0") << bytes;
    }
}

}  // namespace

namespace {

TEST(ScenarioProgress, LeavingInTheMiddleOfAHintASaveOrAnAdIsClean) {
    scenario::DataDir dir;
    first_run(dir);
    auto letters = scenario::board_letters(1001);
    // The tile is pressed at once, before the resume offer could open at 1 s. This matters because
    // the three runs share a folder and later ones find the slot left by earlier ones.
    const std::string open = "press PuzzleButton1001\nwait 1.2\n";
    // Back while the word hint still writes its letters.
    auto hint = scenario::run(dir,
                              open +
                                  "tap-square 1\npress CoinsButton\npress RevealWordButton\n"
                                  "back\nwait 0.5\ndump\n",
                              today());
    ASSERT_EQ(hint.code, 0) << hint.err;
    EXPECT_EQ(hint.dumps[0]["screen"], "Home");
    // Back while the save after a finished word still waits.
    std::string across1;
    for (int i = 0; i < 5; ++i)
        across1 += letters[i];
    // Square 0 starts selected in its down word; a tap turns it across.
    auto save = scenario::run(
        dir, open + "tap-square 0\ntype " + across1 + "\nback\nwait 0.5\ndump\n", today());
    ASSERT_EQ(save.code, 0) << save.err;
    EXPECT_EQ(save.dumps[0]["screen"], "Home");
    EXPECT_EQ(save.dumps[0]["files"]["saved_puzzle.save"].back(), "");
    // Back while a reward video plays: the screen goes, the video with it.
    auto ad = scenario::run(
        dir, open + "press CoinsButton\npress RCVideoButton\nback\nwait 0.5\ndump\n", today());
    // The dump comes about 0.5 s after leaving, far short of the 15 s countdown, so the video did
    // not have to end first.
    ASSERT_EQ(ad.code, 0) << ad.err;
    EXPECT_EQ(ad.dumps[0]["screen"], "Home");
}

}  // namespace
