// The learner's memory of words: its file keeps every field, a damaged file
// reads as empty with one console line and never touches the other files,
// due words come most overdue first, and the streak counts days in a row.
#include "game/memory/word_memory.h"

#include <gtest/gtest.h>

#include "engine/memory_store.h"
#include "game/memory/day_number.h"
#include "game/memory/memory_file.h"
#include "game/save_files.h"

namespace {

using game::WordMemory;
using game::fsrs::Grade;

// The parsed result is dereferenced unchecked, so the text must be a date the parser accepts.
// Months and days go without zero padding: "2026-12-1" works, while "2026-01-05" is rejected and
// would leave nothing to dereference.
int day(const char* text) {
    return *game::parse_day_text(text);
}

TEST(DayNumber, CountsCalendarDays) {
    struct Case {
        engine::Date date;
        int day;
    };
    // Both directions are checked on the days where a calendar slips: 2024-2-29 and 2024-3-1 are
    // neighbours, 19782 and 19783. 2100 has no leap day, so its 1 March is 47482 + 59 = 47541. The
    // day before 1970 is -1, so negative numbers must work too.
    for (Case c :
         {Case{{1970, 1, 1}, 0}, Case{{2020, 1, 1}, 18262}, Case{{2024, 2, 29}, 19782},
          Case{{2024, 3, 1}, 19783}, Case{{2100, 3, 1}, 47541}, Case{{1969, 12, 31}, -1}}) {
        EXPECT_EQ(game::day_number(c.date), c.day);
        EXPECT_EQ(game::date_of_day(c.day), c.date);
    }
    // Adding 1 to the day number carries over month and year, and the text comes out unpadded.
    EXPECT_EQ(game::day_text(day("2026-12-31") + 1), "2027-1-1");
    // Each text breaks one rule: a day its month lacks, zero padding, a month above 12, a missing
    // part, a trailing dash, no text, a letter, a trailing space.
    for (const char* bad : {"2026-2-30", "2026-01-05", "2026-13-1", "2026-1", "2026-1-1-", "",
                            "x-1-1", "2026-1-1 "}) {
        EXPECT_FALSE(game::parse_day_text(bad)) << bad;
    }
}

// Three words with different histories, окно with two reviews, and a streak of two days that ends
// on 2026-12-3. The file tests use it as a memory with something in every kind of line.
WordMemory sample() {
    WordMemory m;
    int d = day("2026-12-1");
    m.review("стол", Grade::Good, d);
    m.review("окно", Grade::Again, d);
    m.review("окно", Grade::Hard, d + 1);
    m.review("дом", Grade::Hard, d + 2);
    m.mark_active(d + 1);
    m.mark_active(d + 2);
    return m;
}

TEST(WordMemoryFile, KeepsEveryFieldExactly) {
    WordMemory m = sample();
    auto back = WordMemory::parse(m.to_bytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
    // The same memory gives the same bytes, so saves are diffable.
    EXPECT_EQ(back->to_bytes(), m.to_bytes());
    // The header line alone is a valid empty memory, unlike a file of no bytes, which counts as
    // damaged below.
    EXPECT_EQ(WordMemory::parse("crossword word memory\t1\n"), WordMemory{});
}

TEST(WordMemoryFile, TheFormatAsDocumented) {
    // The example of docs/MEMORY_FORMAT.md reads and writes back byte for byte.
    const std::string text =
        "crossword word memory\t1\n"
        "streak\t2026-12-3\t2\n"
        "word\tдом\t1.2931\t6.4133\t2026-12-3\t2026-12-5\t1\t0\thard\n"
        "word\tстол\t2.3065\t2.118103970459016\t2026-12-1\t2026-12-4\t1\t0\tgood\n";
    auto m = WordMemory::parse(text);
    ASSERT_TRUE(m);
    // Equal bytes pin down the order of the lines and the text of the numbers: 2.118103970459016
    // must keep all its digits and 1.2931 must gain none.
    EXPECT_EQ(m->to_bytes(), text);
    const game::WordState* s = m->find("стол");
    ASSERT_TRUE(s);
    // Due on 2026-12-4, last reviewed on 2026-12-1: 3 days.
    EXPECT_EQ(s->card.due - s->card.last_review, 3);
    EXPECT_EQ(m->streak(day("2026-12-3")), 2);
}

TEST(WordMemoryFile, DamagedReadsAsEmptyAndTouchesNothingElse) {
    // The last row of this file ends in "good" or "hard" and a newline, so cutting 5 bytes takes
    // off exactly the grade and leaves a row one value short.
    const std::string good = sample().to_bytes();
    const std::string head = "crossword word memory\t1\n";
    // A well-formed row. The damaged rows below differ from it in one field, so each case tests
    // one rule, and "twice the same word" fails for the repetition alone.
    const std::string row = "word\tстол\t2.3\t5\t2026-12-1\t2026-12-3\t1\t0\tgood\n";
    // The binary case passes its length, 3, because a string built from the bare literal would
    // stop at the leading zero byte and be empty.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"another version", "crossword word memory\t2\n" + row},
        {"cut short", good.substr(0, good.size() - 5)},
        {"no stability", head + "word\tстол\t\t5\t2026-12-1\t2026-12-3\t1\t0\tgood\n"},
        {"zero stability", head + "word\tстол\t0\t5\t2026-12-1\t2026-12-3\t1\t0\tgood\n"},
        {"not a number", head + "word\tстол\tnan\t5\t2026-12-1\t2026-12-3\t1\t0\tgood\n"},
        {"difficulty out of range",
         head + "word\tстол\t2.3\t11\t2026-12-1\t2026-12-3\t1\t0\tgood\n"},
        {"bad date", head + "word\tстол\t2.3\t5\t2026-2-30\t2026-12-3\t1\t0\tgood\n"},
        {"more lapses than reviews",
         head + "word\tстол\t2.3\t5\t2026-12-1\t2026-12-3\t1\t2\tgood\n"},
        {"unknown grade", head + "word\tстол\t2.3\t5\t2026-12-1\t2026-12-3\t1\t0\tfine\n"},
        {"extra field", head + "word\tстол\t2.3\t5\t2026-12-1\t2026-12-3\t1\t0\tgood\tx\n"},
        {"twice the same word", head + row + row},
        {"unknown line", head + "card\tстол\n"},
        {"bad streak", head + "streak\t2026-12-1\t0\n"},
        {"binary", std::string("\0\xff\xfe", 3)},
    };
    for (const auto& [what, bytes] : cases) {
        engine::MemoryStore store;
        engine::Storage storage(store);
        game::SaveFiles files(storage);
        files.write_int(game::COINS_FILE, 7);
        files.write_entries(game::SAVEGAME_FILE, {"1001", ""});
        // The copy is taken before the damaged file is written, so it holds only the other saves.
        auto before = store.files();
        store.write(game::MEMORY_FILE, bytes);
        std::vector<std::string> console;
        WordMemory m =
            game::load_memory(storage, [&](const std::string& l) { console.push_back(l); });
        EXPECT_EQ(m, WordMemory{}) << what;
        // Comparing the whole list demands exactly one line, so a second message would fail as
        // well as a missing one.
        EXPECT_EQ(console, std::vector<std::string>{"word_memory.save is damaged; starting empty"})
            << what;
        // Saving again leaves the six files as they were.
        EXPECT_TRUE(game::save_memory(storage, sample()));
        auto after = store.files();
        // The memory file exists now but not in the earlier copy, so it is taken out before the
        // two are compared.
        after.erase(game::MEMORY_FILE);
        EXPECT_EQ(after, before) << what;
    }
}

TEST(WordMemoryFile, MissingIsEmptyAndSilent) {
    engine::MemoryStore store;
    engine::Storage storage(store);
    std::vector<std::string> console;
    EXPECT_EQ(game::load_memory(storage, [&](const std::string& l) { console.push_back(l); }),
              WordMemory{});
    EXPECT_TRUE(console.empty());
    // With the store failing, the save must report it through its return value.
    store.set_failing(true);
    EXPECT_FALSE(game::save_memory(storage, sample()));
}

TEST(WordMemory, DueWordsMostOverdueFirst) {
    WordMemory m;
    int d = day("2026-12-1");
    m.review("один", Grade::Good, d);        // due d+2
    m.review("два", Grade::Again, d);        // due d+1
    m.review("три", Grade::Hard, d);         // due d+1, recalled better than два
    m.review("четыре", Grade::Good, d + 5);  // not due yet
    // The nearest due date is d + 1, so nothing is due on the day of the reviews themselves.
    EXPECT_EQ(m.due(d), std::vector<std::string>{});
    // два and три fall due on the same day, so the one less likely to be recalled comes first.
    // четыре was reviewed on d + 5 and stays out.
    EXPECT_EQ(m.due(d + 3), (std::vector<std::string>{"два", "три", "один"}));
    EXPECT_EQ(m.due_count(d + 3), 3u);
    // The chance of recall falls as days pass since the review. A word never reviewed gives 0
    // instead of an error.
    EXPECT_GT(m.recall("один", d + 1), m.recall("один", d + 3));
    EXPECT_EQ(m.recall("пять", d), 0);
}

TEST(WordMemory, LapsesCountOnlyForKnownWords) {
    WordMemory m;
    int d = day("2026-12-1");
    // Failing a word at its first review is no lapse, since it was not known yet. The same grade a
    // day later is one.
    EXPECT_EQ(m.review("стол", Grade::Again, d).card.lapses, 0);
    EXPECT_EQ(m.review("стол", Grade::Again, d + 1).card.lapses, 1);
    const auto& s = m.review("стол", Grade::Good, d + 2);
    // Failed reviews count as repetitions too, so two Again and one Good make 3.
    EXPECT_EQ(s.card.reps, 3);
    EXPECT_EQ(s.last_grade, Grade::Good);
    EXPECT_EQ(s.card.last_review, d + 2);
}

TEST(WordMemory, StreakCountsDaysInARow) {
    int d = day("2026-12-1");
    struct Case {
        std::vector<int> active;
        int today;
        int streak;
    };
    // Days are offsets from d. Marking day 0 three times counts once. Days 0 to 2 still give 3 on
    // day 3, but 0 on day 4, because day 3 went by without activity. In the last case the gap at
    // day 2 restarts the count, so days 3 and 4 give 2.
    for (const Case& c : std::vector<Case>{{{}, 0, 0},
                                           {{0}, 0, 1},
                                           {{0, 0, 0}, 0, 1},
                                           {{0, 1, 2}, 2, 3},
                                           {{0, 1, 2}, 3, 3},  // today may still bring one
                                           {{0, 1, 2}, 4, 0},
                                           {{0, 1, 3, 4}, 4, 2}}) {
        WordMemory m;
        for (int a : c.active)
            m.mark_active(d + a);
        EXPECT_EQ(m.streak(d + c.today), c.streak);
    }
}

}  // namespace
