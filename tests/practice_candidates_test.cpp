// The words a practice crossword is made of: the due ones, the most overdue
// first, then new words of the lowest band that still has some, in an order
// fixed by the seed; and the word lists as the game reads them.
#include "game/practice/practice_candidates.h"

#include <gtest/gtest.h>

#include "game/memory/day_number.h"

namespace {

using game::fsrs::Grade;

const char* kList =
    "answer\tclue\tlevel\ttheme\tcefr\n"
    "дом\thouse\teasy\tHome\tA1\n"
    "кот\tcat\teasy\tAnimals\tA1\n"
    "окно\twindow\teasy\tHome\tA1\n"
    "стол\ttable\teasy\tHome\tA2\n"
    "лампа\tlamp\teasy\tHome\tA2\n"
    "достопримечательность\tsight (to see)\thard\tTravel\tA2\n"
    "кресло\tarmchair\teasy\tHome\tB1\n"
    "broken line\n"
    "пол\tfloor\teasy\tHome\tZ9\n";
const char* kForms =
    "answer\tform\tnote\n"
    "окно\tокно́\tn.\n"
    "лампа\tла́мпа\tf.\n"
    "стол\tстул\tm.\n";  // a form of another word is never shown

std::vector<std::string> answers(const std::vector<game::PracticeCandidate>& pool) {
    std::vector<std::string> out;
    for (const auto& w : pool)
        out.push_back(w.learner.word + (w.due ? "*" : ""));
    return out;
}

TEST(Lexicon, ReadsTheListsAndTheirForms) {
    auto lex = game::Lexicon::from_texts({kList}, kForms);
    EXPECT_EQ(lex.size(), 7u);  // the broken line and the unknown band are passed over
    ASSERT_TRUE(lex.find("окно"));
    EXPECT_EQ(lex.find("окно")->learner.form, "окно́");
    EXPECT_EQ(lex.find("окно")->learner.note, "n.");
    EXPECT_EQ(lex.find("окно")->learner.gloss, "window");
    EXPECT_EQ(lex.find("кресло")->band, 2);
    EXPECT_EQ(lex.find("кот")->learner.form, "кот");
    EXPECT_EQ(lex.find("стол")->learner.form, "стол");
    EXPECT_FALSE(lex.find("пол"));
    // The built-in lists hold the whole vocabulary.
    EXPECT_GT(game::Lexicon::built_in().size(), 3000u);
}

TEST(PracticeCandidates, DueWordsFirstThenNewAtTheLearnersLevel) {
    auto lex = game::Lexicon::from_texts({kList}, kForms);
    int d = *game::parse_day_text("2027-1-10");
    game::WordMemory m;
    m.review("кот", Grade::Good, d - 30);                    // due long ago
    m.review("дом", Grade::Again, d - 2);                    // due yesterday
    m.review("кресло", Grade::Good, d);                      // met, not due
    m.review("достопримечательность", Grade::Again, d - 9);  // due, too long for the grid
    EXPECT_EQ(game::learner_band(m, lex), 0);                // окно is the last A1 word not met
    auto pool = game::practice_candidates(m, lex, d, 7);
    const std::vector<std::string> got = answers(pool);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], "кот*");
    EXPECT_EQ(got[1], "дом*");
    EXPECT_EQ(got[2], "окно");  // A1 first, then A2 tops it up
    std::vector<std::string> a2(got.begin() + 3, got.end());
    std::sort(a2.begin(), a2.end());
    EXPECT_EQ(a2, (std::vector<std::string>{"лампа", "стол"}));
    // The same seed gives the same words; the fallback gives a met word the
    // lists lack.
    EXPECT_EQ(answers(game::practice_candidates(m, lex, d, 7)), answers(pool));
    m.review("щи", Grade::Good, d - 40);  // the most overdue of all
    auto with = game::practice_candidates(m, lex, d, 7, [](const std::string& w) {
        return std::optional<game::LearnerWord>(
            game::LearnerWord{w, w, "cabbage soup", "pl. only", 0, "", ""});
    });
    EXPECT_EQ(answers(with)[0], "щи*");
    EXPECT_EQ(with[0].learner.gloss, "cabbage soup");
    // Without it, such a word is passed over.
    EXPECT_EQ(answers(game::practice_candidates(m, lex, d, 7))[0], "кот*");
}

TEST(PracticeCandidates, EveryWordMetLeavesOnlyTheDueOnes) {
    auto lex = game::Lexicon::from_texts({kList}, kForms);
    int d = *game::parse_day_text("2027-1-10");
    game::WordMemory m;
    for (const auto& w : lex.words())
        m.review(w.learner.word, Grade::Good, d);
    EXPECT_EQ(game::learner_band(m, lex), std::nullopt);
    EXPECT_TRUE(game::practice_candidates(m, lex, d, 7).empty());
    EXPECT_EQ(game::practice_candidates(m, lex, d + 60, 7).size(), 6u);  // all but the long one
}

TEST(PracticeCandidates, NoNewWordBesideOneThatBeginsWithItOrSharesItsGloss) {
    auto lex = game::Lexicon::from_texts({"answer\tclue\tlevel\ttheme\tcefr\n"
                                          "учить\tto learn\tnormal\tSchool\tA1\n"
                                          "учиться\tto study\tnormal\tSchool\tA1\n"
                                          "изучать\tto learn\tnormal\tSchool\tA1\n"
                                          "класс\tclassroom\tnormal\tSchool\tA1\n"},
                                         "");
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        auto pool = game::practice_candidates({}, lex, 0, seed);
        EXPECT_GE(pool.size(), 2u) << seed;
        for (const auto& a : pool) {
            for (const auto& b : pool) {
                if (&a == &b) continue;
                EXPECT_FALSE(a.learner.word.starts_with(b.learner.word)) << seed;
                EXPECT_NE(a.learner.gloss, b.learner.gloss) << seed;
            }
        }
    }
}

}  // namespace
