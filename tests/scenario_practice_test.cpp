// The practice crossword as a learner meets it: opened from the menu, made
// of new words on the first day and of due words later, graded as it is
// solved, free of coins, ads and the six files, and leaving mid-way keeps
// only the grades of the words locked.
#include <gtest/gtest.h>

#include "game/memory/fsrs.h"
#include "scenario_support.h"

namespace {

using scenario::json;

const char* kOpenFirstDay =
    "wait 1.2\npress DRCCloseButton\npress MenuButton\npress PracticeButton\nwait 0.1\ndump\n";

app::Options day(int d) {
    return scenario::on(2026, 12, d);
}

// A cell that lies in one word only, for a letter hint that touches no other.
int lone_cell(const json& board) {
    const json& sq = board["squares"];
    for (std::size_t i = 0; i < sq.size(); ++i) {
        if (sq[i]["accross_word"].get<bool>() != sq[i]["down_word"].get<bool>())
            return static_cast<int>(i);
    }
    return -1;
}

// Every letter typed but the lone cell's, which takes the letter hint.
std::string solve(const json& board, int hinted) {
    std::string s;
    if (hinted >= 0) {
        s += "tap-square " + std::to_string(hinted) +
             "\npress CoinsButton\npress RevealLetterButton\n";
    }
    const json& sq = board["squares"];
    for (std::size_t i = 0; i < sq.size(); ++i) {
        if (static_cast<int>(i) == hinted) continue;
        s += "tap-square " + std::to_string(i) + "\ntype " + sq[i]["letter"].get<std::string>() +
             "\n";
    }
    return s + "frames 2\ndump\n";
}

// The words of the board that pass through a cell.
std::set<std::string> words_through(const json& board, int cell) {
    std::set<std::string> out;
    for (const char* list : {"accross_words", "down_words"}) {
        for (const json& w : board[list]) {
            std::string answer;
            bool through = false;
            for (int i : w) {
                answer += board["squares"][i]["letter"].get<std::string>();
                through = through || i == cell;
            }
            if (through) out.insert(answer);
        }
    }
    return out;
}

struct Solved {
    json first;  // the practice as it opened
    json last;   // after the last letter
    std::set<std::string> hinted;
};

Solved practice_and_solve(const scenario::DataDir& dir, const char* open, app::Options o) {
    Solved s;
    auto r = scenario::run_driven(
        dir,
        [&](const std::vector<json>& dumps) -> std::string {
            if (dumps.empty()) return open;
            if (dumps.size() == 1) {
                const json& b = dumps[0]["board"];
                int cell = lone_cell(b);
                s.hinted = words_through(b, cell);
                return solve(b, cell);
            }
            return "";
        },
        o);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps.size(), 2u);
    if (r.dumps.size() == 2) {
        s.first = r.dumps[0];
        s.last = r.dumps[1];
    }
    return s;
}

TEST(ScenarioPractice, TheFirstPracticeIsOfNewWordsAndTouchesNoneOfTheSixFiles) {
    scenario::DataDir dir;
    Solved s = practice_and_solve(dir, kOpenFirstDay, day(1));
    ASSERT_EQ(s.first["screen"], "Practice");
    const json& words = s.first["practice"]["words"];
    EXPECT_GE(words.size(), 8u);
    EXPECT_LE(words.size(), 14u);
    for (const json& w : words)
        EXPECT_FALSE(w["due"].get<bool>());
    EXPECT_EQ(s.first["practice"]["due_count"], 0);
    // 7 x 7 to 9 x 9 cells: centres at 32 + 64 (k - 1).
    for (const json& c : s.first["board"]["squares"]) {
        EXPECT_LE(c["position"]["x"].get<double>(), 32 + 64 * 8);
        EXPECT_LE(c["position"]["y"].get<double>(), 32 + 64 * 8);
    }
    EXPECT_EQ(s.first["board"]["accross_clues"].size() + s.first["board"]["down_clues"].size(),
              words.size());

    // Solved: the review shows each word's grade and when it comes back.
    const json& end = s.last;
    EXPECT_EQ(end["popups"], json::array({"LevelCompletePopup"}));
    ASSERT_FALSE(s.hinted.empty());
    for (const json& w : end["practice"]["words"]) {
        bool hinted = s.hinted.count(w["word"]);
        EXPECT_EQ(w["grade"], hinted ? "hard" : "good") << w["word"];
        EXPECT_EQ(w["again_in"], hinted ? 2 : 3) << w["word"];
    }
    EXPECT_EQ(end["practice"]["streak"], 1);
    EXPECT_EQ(s.first["controls"]["TitleLabel"]["text"], "Practice");
    EXPECT_EQ(end["controls"]["TitleLabel"]["text"], "Practice · streak 1");
    EXPECT_EQ(end["memory"].size(), words.size());
    // No coins, no ads, no saved progress, no record.
    EXPECT_EQ(end["files"], s.first["files"]);
    EXPECT_EQ(end["global"]["completed_puzzle_number"], 0);
    EXPECT_EQ(end["ads"]["interstitial"], "none");
    EXPECT_EQ(end["ads"]["rewarded_video"], "none");
}

TEST(ScenarioPractice, TheWordBookOpensItAndBackLeadsHome) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           "wait 1.2\npress DRCCloseButton\npress MenuButton\npress WordsButton\n"
                           "press WordsPracticeButton\nwait 0.1\ndump\nback\nwait 0.5\ndump\n",
                           day(1));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["screen"], "Practice");
    EXPECT_TRUE(r.dumps[0].contains("board"));
    EXPECT_EQ(r.dumps[1]["screen"], "Home");
    EXPECT_EQ(r.dumps[1]["memory"], json::array());  // nothing locked, nothing kept
}

// The how-to's tip on hints fits the board it is read on: free here, with
// no coins to tap.
TEST(ScenarioPractice, TheHowToTellsOfFreeHints) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           std::string(kOpenFirstDay) +
                               "press MenuKey\npress HowToButton\npress HowToNextButton\n"
                               "press HowToNextButton\npress HowToNextButton\ndump\n",
                           day(1));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string tip = r.dumps.at(1)["controls"]["HowToText"]["text"];
    EXPECT_NE(tip.find("free here"), std::string::npos) << tip;
    EXPECT_EQ(tip.find("coins"), std::string::npos) << tip;
}

TEST(ScenarioPractice, LeavingMidwayKeepsOnlyTheGradesOfLockedWords) {
    scenario::DataDir dir;
    std::string first_word;
    auto r = scenario::run_driven(
        dir,
        [&](const std::vector<json>& dumps) -> std::string {
            if (dumps.empty()) return kOpenFirstDay;
            if (dumps.size() > 1) return "";
            const json& b = dumps[0]["board"];
            std::string s;
            for (int i : b["accross_words"][0]) {
                first_word += b["squares"][i]["letter"].get<std::string>();
                s += "tap-square " + std::to_string(i) + "\ntype " +
                     b["squares"][i]["letter"].get<std::string>() + "\n";
            }
            return s + "frames 2\npress MenuKey\npress PCBackButton\nwait 0.5\ndump\n";
        },
        day(1));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 2u);
    EXPECT_EQ(r.dumps[1]["screen"], "Home");
    ASSERT_EQ(r.dumps[1]["memory"].size(), 1u);
    EXPECT_EQ(r.dumps[1]["memory"][0]["word"], first_word);
    EXPECT_FALSE(r.dumps[1]["files"].contains("saved_puzzle.save"));
}

TEST(ScenarioPractice, DueWordsComeBackMostOverdueFirstWithTheSchedulersIntervals) {
    scenario::DataDir dir;
    Solved first = practice_and_solve(dir, kOpenFirstDay, day(1));
    ASSERT_FALSE(first.hinted.empty());
    const std::size_t met = first.last["memory"].size();

    // Day 4: every word is due, the hard ones (due on day 3) first.
    Solved again = practice_and_solve(dir, kOpenFirstDay, day(4));
    const json& words = again.first["practice"]["words"];
    EXPECT_EQ(again.first["practice"]["due_count"], met);
    std::size_t due = 0;
    for (const json& w : words)
        due += w["due"].get<bool>() ? 1 : 0;
    EXPECT_GE(due, 1u);
    // Each due word of the grid got its second review, with the interval our
    // scheduler gives for its history.
    for (const json& w : again.last["practice"]["words"]) {
        if (!w["due"].get<bool>()) continue;
        bool hard_first = first.hinted.count(w["word"]);
        using game::fsrs::Grade;
        game::fsrs::Card c = game::fsrs::review({}, hard_first ? Grade::Hard : Grade::Good, 0);
        bool hard_now = again.hinted.count(w["word"]);
        c = game::fsrs::review(c, hard_now ? Grade::Hard : Grade::Good, 3);
        EXPECT_EQ(w["again_in"], c.due - 3) << w["word"];
    }
    EXPECT_EQ(again.last["practice"]["streak"], 1);  // days 2 and 3 had nothing
    // The hard words of day 1 fell due first, so the grid holds them.
    std::set<std::string> in_grid;
    for (const json& w : words) {
        if (w["due"].get<bool>()) in_grid.insert(w["word"]);
    }
    for (const std::string& w : first.hinted)
        EXPECT_TRUE(in_grid.count(w)) << w;
    // The memory keeps the second review of each of them.
    std::size_t reviewed_twice = 0;
    for (const json& m : again.last["memory"]) {
        if (m["last_review"] == "2026-12-4" && m["reps"] == 2) ++reviewed_twice;
    }
    EXPECT_EQ(reviewed_twice, due);
}

}  // namespace
