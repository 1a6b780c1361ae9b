// What the learner reads for each answer: the form with ё and stress, the
// note, and the word book gathered from the completion record.
#include <gtest/gtest.h>

#include "game/board/crossword.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/puzzle_json.h"
#include "game/words/learner_form.h"
#include "game/words/learner_word.h"
#include "game/words/word_book.h"
#include "game_fixture.h"

namespace {

// Checks what the learner is shown for an answer, from a single form up to the whole word book.
// parse_puzzle_definition reads forms, notes and examples from puzzle JSON, puzzle_words joins
// them with the answers and clues, and WordBook gathers the words of the puzzles named in a
// completion record, then orders them and adds headings. Missing or unfit learner data must fall
// back to the plain answer or an empty text without costing the puzzle. Small puzzles are built
// here as JSON text, while one test starts games from the default catalogue.
TEST(LearnerForm, AFormIsShownOnlyWhenItStandsForItsAnswer) {
    struct Case {
        const char* answer;
        const char* form;
        const char* shown;
    };
    // A form is accepted when it gives the answer back once ё is read as е and stress marks are
    // dropped. "тво́рох" becomes "творох", not "творог", so the answer is shown instead. The
    // comparison is on spelling alone, so "мёл" passes for "мел", and an accepted form is shown as
    // it came, even with two marks.
    const Case cases[] = {
        {"орел", "орёл", "орёл"},
        {"звонить", "звони́ть", "звони́ть"},
        {"дом", "дом", "дом"},
        {"творог", "", "творог"},                                  // no data
        {"творог", "тво́рох", "творог"},                            // another word: never shown
        {"елка", "ёлка\xcc\x81\xcc\x81", "ёлка\xcc\x81\xcc\x81"},  // marks only drop
        {"мел", "мёл", "мёл"},
        {"мел", "ме", "мел"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::shown_form(c.answer, c.form), c.shown) << c.answer << " " << c.form;
    }
    // Capitals keep their case, Ё becoming Е, and a mark is dropped even after a consonant.
    EXPECT_EQ(game::plain_form("Ёж\xcc\x81"), "Еж");
}

// extra is spliced in just before the closing brace, so it must be empty or begin with a comma.
// The puzzle has two across words and one down word, so puzzle_words gives "орел", "кот" and "оса"
// at 0, 1 and 2.
std::string puzzle_json(const std::string& extra) {
    return R"({"puzzle_number": 2001, "theme": "Animals",
      "accross_words": [["орел", 1, 1], ["кот", 1, 3]],
      "down_words": [["оса", 1, 1]],
      "auto_fill_size": [5, 5],
      "accross_clue_list": ["eagle", "cat"], "down_clue_list": ["wasp"],
      "zoom_steps": 0, "grid_position": [48, 96])" +
           extra + "}";
}

TEST(LearnerForm, PuzzleFilesReadTheLearnerListsAndSurviveBadOnes) {
    auto with = game::parse_puzzle_definition(
        puzzle_json(R"(, "accross_forms": ["орёл", "кот"], "down_forms": ["оса́"],
                       "accross_notes": ["m.", "m."], "down_notes": ["f."])"),
        nullptr);
    ASSERT_TRUE(with);
    EXPECT_EQ(with->accross_forms, (std::vector<std::string>{"орёл", "кот"}));
    EXPECT_EQ(with->down_notes, (std::vector<std::string>{"f."}));
    auto words = game::puzzle_words(*with);
    // The lines below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0], (game::LearnerWord{"орел", "орёл", "eagle", "m.", 2001, "", ""}));
    EXPECT_EQ(words[2], (game::LearnerWord{"оса", "оса́", "wasp", "f.", 2001, "", ""}));

    // Missing or malformed learner lists cost nothing but themselves.
    for (const char* extra : {"", R"(, "accross_forms": "орёл")", R"(, "accross_forms": [1, 2])",
                              R"(, "down_notes": {"a": 1})"}) {
        // The bad values are a string, a list of numbers and an object where a list of strings
        // belongs. Each time the puzzle still parses, the across forms stay empty and the first
        // word shows its answer.
        auto d = game::parse_puzzle_definition(puzzle_json(extra), nullptr);
        ASSERT_TRUE(d) << extra;
        EXPECT_TRUE(d->accross_forms.empty()) << extra;
        EXPECT_EQ(game::puzzle_words(*d)[0].form, "орел") << extra;
    }
    // Lists shorter than the clues leave the rest plain.
    auto short_list =
        game::parse_puzzle_definition(puzzle_json(R"(, "accross_forms": ["орёл"])"), nullptr);
    ASSERT_TRUE(short_list);
    // One form for two across words: "орел" has its form, while "кот" falls back to the answer,
    // with an empty note because no notes were given.
    EXPECT_EQ(game::puzzle_words(*short_list)[1].form, "кот");
    EXPECT_EQ(game::puzzle_words(*short_list)[1].note, "");
}

TEST(LearnerForm, ExampleSentencesComeWithTheirEnglishOrNotAtAll) {
    auto d = game::parse_puzzle_definition(
        puzzle_json(R"(, "accross_examples": ["Орёл летит.", "Кот спит."],
                       "accross_examples_en": ["The eagle flies.", ""],
                       "down_examples": ["Оса жужжит."])"),
        nullptr);
    ASSERT_TRUE(d);
    // Only the first word has both halves. The second has an empty English sentence, and the third
    // has no English list at all, which must count the same.
    auto words = game::puzzle_words(*d);
    EXPECT_EQ(words[0].example, "Орёл летит.");
    EXPECT_EQ(words[0].example_en, "The eagle flies.");
    // A sentence whose English is missing is not shown half way.
    EXPECT_EQ(words[1].example, "");
    EXPECT_EQ(words[2].example, "");
    EXPECT_EQ(words[2].example_en, "");
}

TEST(LearnerForm, EveryPuzzlesWordsAreItsBoardsWordsInClueOrder) {
    // The word book reads puzzles without building them; a prebuilt grid
    // names its words only through its squares.
    game::Catalogue catalogue;
    for (int number : {1001, 1002, 1007, 1012, 1013, 2030, 3001}) {
        auto d = catalogue.get_puzzle_definition(number);
        ASSERT_TRUE(d) << number;
        // Each number gets its own game, so no state carries over from one puzzle to the next.
        fixture::Game g;
        g.start(number);
        std::vector<std::string> board;
        const game::Board& b = g.crossword().board();
        // Across words come before down words, the same order puzzle_words uses. The lists are
        // compared whole, so a swapped pair fails as surely as a missing word.
        for (const auto* list : {&b.across_words(), &b.down_words()}) {
            for (const game::BoardWord& w : *list) {
                // A board word knows only its squares here, so the answer is put together letter
                // by letter from its cells.
                std::string answer;
                for (std::size_t s : w.cells)
                    answer += b.cell(s).letter;
                board.push_back(answer);
            }
        }
        std::vector<std::string> read;
        for (const auto& w : game::puzzle_words(*d))
            read.push_back(w.word);
        EXPECT_EQ(read, board) << number;
    }
}

// Numbers below 2000 go under easy/ and the rest under normal/. "кот" stands in both puzzles, so
// the tests can tell a word listed twice from a word counted once.
game::Catalogue two_puzzles() {
    auto file = [](int n, const char* theme, const char* across, const char* down) {
        return game::CatalogueFile{
            (n < 2000 ? "easy/" : "normal/") + std::to_string(n) + ".json",
            std::string(R"({"puzzle_number": )") + std::to_string(n) + R"(, "theme": ")" + theme +
                R"(", "accross_words": [[")" + across + R"(", 1, 1]], "down_words": [[")" + down +
                R"(", 1, 1]], "auto_fill_size": [5, 5], "accross_clue_list": ["a"],
                "down_clue_list": ["d"], "zoom_steps": 0, "grid_position": [48, 96]})"};
    };
    return game::Catalogue({file(1003, "Home", "кот", "каша"), file(2004, "Food", "арбуз", "кот")});
}

TEST(WordBook, ListsTheRecordedPuzzlesByPuzzleOrFromAToYa) {
    // Strays, repeats and numbers without a puzzle in the record are passed over.
    game::WordBook book(two_puzzles(), {"2004", "", "1003", "abc", "2004", "1002", "20040"});
    auto words = [](const std::vector<game::LearnerWord>& list) {
        std::vector<std::pair<std::string, int>> out;
        for (const auto& w : list)
            out.emplace_back(w.word, w.puzzle);
        return out;
    };
    using P = std::vector<std::pair<std::string, int>>;
    // The record names 2004 first, yet 1003 leads: this order goes by puzzle number, and within a
    // puzzle across comes before down.
    EXPECT_EQ(words(book.words(game::WordOrder::ByPuzzle)),
              (P{{"кот", 1003}, {"каша", 1003}, {"арбуз", 2004}, {"кот", 2004}}));
    // "кот" stays listed once for each puzzle, the lower number first.
    EXPECT_EQ(words(book.words(game::WordOrder::Alphabet)),
              (P{{"арбуз", 2004}, {"каша", 1003}, {"кот", 1003}, {"кот", 2004}}));
    EXPECT_EQ(book.met(), 3u);  // кот twice is one word met
    EXPECT_EQ(game::met_text(book.met()), "3 words met");

    std::vector<std::string> headings;
    for (const auto& r : book.rows(game::WordOrder::ByPuzzle))
        if (r.heading) headings.push_back(r.title);
    // The number in a heading is the puzzle's place within its level: 1003 reads as Easy 3 and
    // 2004 as Normal 4.
    EXPECT_EQ(headings, (std::vector<std::string>{"Easy 3 · Home", "Normal 4 · Food"}));
    headings.clear();
    for (const auto& r : book.rows(game::WordOrder::Alphabet))
        if (r.heading) headings.push_back(r.title);
    // "каша" and "кот" share one heading, the capital of their first letter.
    EXPECT_EQ(headings, (std::vector<std::string>{"А", "К"}));

    // An empty record gives no rows, not even headings, and a text of its own in place of a count
    // of zero.
    game::WordBook empty(two_puzzles(), {});
    EXPECT_TRUE(empty.rows(game::WordOrder::Alphabet).empty());
    EXPECT_EQ(game::met_text(empty.met()), "No words yet");
}

}  // namespace
