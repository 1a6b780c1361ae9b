// The memory of words through whole runs: grades from play in a catalogue
// puzzle, their intervals, the days moved on by the runner, the badge on
// Home, the word book, and the data reset.
#include <gtest/gtest.h>

#include "engine/folder_store.h"
#include "scenario_support.h"

namespace {

using scenario::json;

// Word of the dump's memory by answer.
std::map<std::string, json> by_word(const json& memory) {
    std::map<std::string, json> out;
    for (const json& w : memory)
        out[w["word"]] = w;
    return out;
}

// Puzzle 1001: выход, голос, нитка across (cells 0-4, 5-9, 10-14); вагон,
// халат, доска down through cells 15-20. Each word is solved its own way.
std::string play_1001() {
    auto letters = [](std::initializer_list<std::pair<int, const char*>> cells) {
        std::string s;
        for (auto [i, l] : cells)
            s += "tap-square " + std::to_string(i) + "\ntype " + l + "\n";
        return s;
    };
    return letters({{0, "в"}, {1, "ы"}, {2, "х"}, {3, "о"}, {4, "д"}}) +            // good
           letters({{5, "г"}, {6, "з"}, {6, "о"}, {7, "л"}, {8, "о"}, {9, "с"}}) +  // hard
           // A letter hint in нитка, and so in вагон too: hard, both.
           "tap-square 10\npress CoinsButton\npress RevealLetterButton\n" +
           letters({{11, "и"}, {12, "т"}, {13, "к"}, {14, "а"}, {15, "а"}, {16, "о"}}) +
           // The word hint on халат: again.
           "tap-square 17\npress CoinsButton\npress RevealWordButton\nwait 0.5\n" +
           letters({{19, "о"}, {20, "к"}}) +  // доска: good; the board is finished
           "frames 2\ndump\n";
}

// A player with ten coins solves 1001 as play_1001 does, on 2026-12-1.
scenario::Result solve_1001_on_the_first(const scenario::DataDir& dir) {
    engine::FolderStore folder(dir.path());
    engine::Storage(folder).write_value("coins.save", std::int64_t{10});
    auto o = scenario::puzzle(1001);
    o.date = engine::Date{2026, 12, 1};
    return scenario::run(dir, play_1001(), o);
}

TEST(ScenarioMemory, EachWordIsGradedByHowItWasSolvedAndComesBackOnTime) {
    scenario::DataDir dir;
    auto r = solve_1001_on_the_first(dir);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const json& d = r.dumps[0];
    EXPECT_TRUE(d["board"]["end_game"].get<bool>());
    auto m = by_word(d["memory"]);
    struct Want {
        const char* word;
        const char* grade;
        const char* due;  // first reviews: good 3 days, hard 2, again 1
    };
    for (Want w : {Want{"выход", "good", "2026-12-4"}, Want{"голос", "hard", "2026-12-3"},
                   Want{"нитка", "hard", "2026-12-3"}, Want{"вагон", "hard", "2026-12-3"},
                   Want{"халат", "again", "2026-12-2"}, Want{"доска", "good", "2026-12-4"}}) {
        ASSERT_TRUE(m.count(w.word)) << w.word;
        EXPECT_EQ(m[w.word]["last_grade"], w.grade) << w.word;
        EXPECT_EQ(m[w.word]["due"], w.due) << w.word;
        EXPECT_EQ(m[w.word]["reps"], 1) << w.word;
        EXPECT_EQ(m[w.word]["lapses"], 0) << w.word;
        EXPECT_EQ(m[w.word]["last_review"], "2026-12-1") << w.word;
    }
    EXPECT_EQ(m.size(), 6u);
    // Only the memory file is new: the six files hold what the game gives them.
    EXPECT_EQ(d["files"]["coins.save"], 6 + 3);  // two hints paid, the first finish granted
}

TEST(ScenarioMemory, AWeekOfDaysMovesTheDueWordsOnHomeAndInTheBook) {
    scenario::DataDir dir;
    ASSERT_EQ(solve_1001_on_the_first(dir).code, 0);

    // Home on the days that follow: the badge counts what is due that day.
    auto home_on = [&](const char* date) {
        auto day = scenario::run(dir,
                                 "wait 1.2\npress DRCCloseButton\ndump\npress MenuButton\n"
                                 "press WordsButton\npress DueFirstButton\ndump\n",
                                 [&] {
                                     app::Options h;
                                     int y, mo, dd;
                                     std::sscanf(date, "%d-%d-%d", &y, &mo, &dd);
                                     h.date = engine::Date{y, mo, dd};
                                     return h;
                                 }());
        EXPECT_EQ(day.code, 0) << day.err;
        return day.dumps;
    };
    struct Day {
        const char* date;
        const char* badge;  // "" while hidden
        std::size_t due;
    };
    for (Day day : {Day{"2026-12-1", "", 0}, Day{"2026-12-2", "1", 1}, Day{"2026-12-3", "4", 4},
                    Day{"2026-12-5", "6", 6}}) {
        auto dumps = home_on(day.date);
        ASSERT_EQ(dumps.size(), 2u) << day.date;
        const json& badge = dumps[0]["controls"]["DueBadge"];
        EXPECT_EQ(badge["visible"].get<bool>(), *day.badge != '\0') << day.date;
        if (*day.badge) {
            EXPECT_EQ(badge["text"], day.badge) << day.date;
        }
        // The book lists the due words first, each with its recall today.
        const json& words = dumps[1]["words"];
        ASSERT_EQ(words.size(), 6u) << day.date;
        std::size_t due = 0;
        for (const json& w : words)
            due += w["due_in"].get<int>() <= 0 ? 1 : 0;
        EXPECT_EQ(due, day.due) << day.date;
        for (std::size_t i = 0; i < due; ++i)
            EXPECT_LE(words[i]["due_in"].get<int>(), 0);
        EXPECT_EQ(words[0]["word"], day.due > 0 ? "халат" : words[0]["word"]);
        double recall = words[0]["recall"];
        EXPECT_GT(recall, 0.0);
        EXPECT_LE(recall, 1.0);
    }
}

TEST(ScenarioMemory, TheDataResetClearsTheMemoryAndABadFileIsReadAsEmpty) {
    scenario::DataDir dir;
    ASSERT_EQ(solve_1001_on_the_first(dir).code, 0);
    engine::FolderStore folder(dir.path());
    auto r = scenario::run(dir,
                           "wait 1.2\npress DRCCloseButton\ndump\npress MenuButton\n"
                           "press ResetDataButton\npress RCCResetDataButton\nwait 0.2\ndump\n",
                           scenario::on(2026, 12, 3));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.dumps[0]["memory"].size(), 6u);
    EXPECT_EQ(r.dumps[1]["memory"], json::array());
    EXPECT_FALSE(r.dumps[1]["controls"]["DueBadge"]["visible"].get<bool>());

    folder.write("word_memory.save", "crossword word memory\t1\nword\tстол\n");
    auto bad = scenario::run(dir, "dump\n", scenario::on(2026, 12, 3));
    ASSERT_EQ(bad.code, 0);
    EXPECT_EQ(bad.dumps[0]["memory"], nullptr);
    const auto& console = bad.dumps[0]["console"];
    EXPECT_NE(
        std::find(console.begin(), console.end(), "word_memory.save is damaged; starting empty"),
        console.end());
}

}  // namespace
