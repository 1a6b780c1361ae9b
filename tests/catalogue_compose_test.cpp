// The grid composer: whatever it builds must pass the checker's grid rules,
// meet the request, and come out the same for the same seed.
#include <gtest/gtest.h>

#include "compose/grid_composer.h"
#include "compose/lattice_search.h"
#include "compose/layout_composer.h"
#include "tools/check/grid_rules.h"
#include "tools/check/utf8.h"
#include "tools/compose/definition_writer.h"
#include "tools/compose/word_list.h"

namespace {

// Runs the grid, layout and lattice composers over a word pool, turns each result into a puzzle
// definition, and expects the grid rules to report nothing. The fixture fills entries_ and pool_
// in the same order, because a composed word names its pool entry by index and definition() looks
// the text up in entries_. Tests that add or replace words therefore change both lists in step.
// The last test needs no grid and covers the word list and theme parsers alone.
class CatalogueCompose : public ::testing::Test {
  protected:
    void SetUp() override {
        entries_ = tools::read_word_list(std::string(CROSSWORD_SOURCE_DIR) +
                                         "/tests/fixtures/catalogue/words.tsv");
        // A fatal failure in SetUp makes gtest skip the test body, so no composer runs on a short
        // or empty pool.
        ASSERT_GT(entries_.size(), 60u);
        for (const auto& e : entries_) {
            // Decoding first makes one Cyrillic letter one element; as UTF-8 it would be two bytes
            // and take two cells. The flag marks the words of the theme that definition() passes
            // on.
            pool_.push_back({tools::decode_utf8(e.answer), e.theme == "Animals"});
        }
    }

    game::PuzzleDefinition definition(const compose::Composition& c) const {
        game::PuzzleDefinition d = tools::words_definition(c, entries_, 2001, "Animals");
        d.zoom_steps = -3;  // small enough that any grid up to 13 x 13 fits the screen
        return d;
    }

    // Gives one line for each fault, so an empty string means the grid passed, and a failed
    // comparison with "" prints every message at once.
    std::string issues(const game::PuzzleDefinition& d) const {
        std::string out;
        for (const auto& i : tools::check_grid_rules(d)) {
            out += std::string(tools::fault_name(i.fault)) + ": " + i.message + "\n";
        }
        return out;
    }

    std::vector<tools::WordEntry> entries_;
    std::vector<compose::PoolWord> pool_;
};

TEST_F(CatalogueCompose, WordListGridsAreCleanAndFillTheirSquare) {
    for (int size : {7, 11}) {
        compose::ComposeRequest r;
        r.width = r.height = size;
        r.min_words = 6;
        r.max_words = 2 * size;
        r.min_letters = 21;
        r.max_letters = 120;
        r.attempts = 1;
        r.beam_width = 8;  // a narrow search keeps the test quick; grids are just sparser
        compose::Composition c = compose::compose_grid(pool_, r);
        ASSERT_TRUE(c.found) << size;
        game::PuzzleDefinition d = definition(c);
        // The size asked for is set here, not c.width and c.height, and it must be set before
        // issues() runs so that the check sees it.
        d.auto_fill_size = game::GridSize{size, size};
        EXPECT_EQ(issues(d), "") << size;
        EXPECT_GE(static_cast<int>(d.accross_words.size() + d.down_words.size()), r.min_words);
    }
}

TEST_F(CatalogueCompose, SameSeedSameGridOtherSeedAnother) {
    compose::ComposeRequest r;
    r.width = r.height = 9;
    r.min_words = 6;
    r.min_letters = 21;
    r.attempts = 1;
    r.beam_width = 8;
    // Captures r by reference and changes only its seed, so the calls below differ in nothing
    // else.
    auto answers = [&](std::uint32_t seed) {
        r.seed = seed;
        game::PuzzleDefinition d = definition(compose::compose_grid(pool_, r));
        return std::pair(d.accross_words, d.down_words);
    };
    EXPECT_EQ(answers(7), answers(7));
    // Holds for this pair of seeds with these words and limits; it does not promise that every two
    // seeds differ. It also fails if both searches give empty lists, which the equality above
    // would let through.
    EXPECT_NE(answers(7), answers(8));
}

TEST_F(CatalogueCompose, LayoutsHaveExactlyTheCountsAsked) {
    // Dense layouts need short words, as the catalogue's do.
    for (const auto& e :
         tools::read_word_list(std::string(CROSSWORD_SOURCE_DIR) + "/tools/fill_words.tsv")) {
        // Appended to both lists at once, after the fixture's words, so the indices still agree.
        // The false flag keeps these words out of the theme.
        entries_.push_back(e);
        pool_.push_back({tools::decode_utf8(e.answer), false});
    }
    const struct {
        int width, height, across, down;
    } cases[] = {{5, 5, 3, 3}, {7, 7, 4, 4}, {7, 8, 5, 5}};
    for (const auto& k : cases) {
        compose::LayoutRequest r;
        r.width = k.width;
        r.height = k.height;
        r.across = k.across;
        r.down = k.down;
        compose::Composition c = compose::compose_layout(pool_, r);
        ASSERT_TRUE(c.found) << k.across << "+" << k.down;
        game::PuzzleDefinition d = definition(c);
        // The counts are exact but the size is an upper bound: a layout may come out smaller than
        // asked, and its own width and height are used for the grid below.
        EXPECT_LE(c.width, k.width);
        EXPECT_LE(c.height, k.height);
        // The layout is drawn from the word lists, so it must be made before they are cleared. A
        // prebuilt definition carries squares in place of words, which is why the lists are
        // emptied before the check.
        d.grid_layout = tools::layout_from_words(d, c.width, c.height);
        d.accross_words.clear();
        d.down_words.clear();
        EXPECT_EQ(issues(d), "") << k.across << "+" << k.down;
        // The word lists are empty by now, so the clue lists, one clue to a word, give the counts.
        EXPECT_EQ(d.accross_clue_list.size(), static_cast<std::size_t>(k.across));
        EXPECT_EQ(d.down_clue_list.size(), static_cast<std::size_t>(k.down));
    }
}

TEST(CatalogueComposeLevels, KeptShapeIsRefilledWithTheCommonerWords) {
    // An L of two three-letter runs; every word fits either run, so only the
    // level decides. Ranks: A1 = 0 ... C1 = 4.
    std::vector<compose::PoolWord> pool;
    for (auto [word, rank] :
         {std::pair{"сом", 4}, {"сыр", 0}, {"сон", 3}, {"суп", 0}, {"сок", 4}}) {
        pool.push_back({tools::decode_utf8(word), true, rank});
    }
    compose::LayoutRequest r;
    r.width = r.height = 3;
    r.across = r.down = 1;
    // Cells count from 0: the first three make the across run, and {0, 0} with the last two makes
    // the down run. The runs share the corner, which fits because all five words begin with "с".
    r.cells = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
    // Only one of the ten possible pairs, "сыр" with "суп", has rank 0 twice. A single seed could
    // hit it by luck; three make that unlikely.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        r.seed = seed;
        compose::Composition c = compose::compose_layout(pool, r);
        ASSERT_TRUE(c.found);
        ASSERT_EQ(c.words.size(), 2u);
        for (const auto& w : c.words) {
            EXPECT_EQ(pool[static_cast<std::size_t>(w.word)].rank, 0) << "seed " << seed;
            // Word positions count from 1, so both words start at (1, 1), the cell given as {0, 0}
            // in the request.
            EXPECT_EQ(std::pair(w.x, w.y), std::pair(1, 1));
        }
    }
}

// A lattice that fits is "повар", "сосед", "класс" across with "песок", "весна", "редис" down. Its
// middle row, for example, needs "с", "с", "д" from the third letters of the down words, and
// "сосед" has them at letters 1, 3 and 5.
TEST_F(CatalogueCompose, LatticeCrossesAtEveryOddCell) {
    // One lattice hides among distractors that match some of its letters.
    entries_ = tools::parse_word_list(
        "answer\tclue\tlevel\ttheme\n"
        "песня\tsong\teasy\tA\nповар\tcook\teasy\tA\nсосед\tneighbour\teasy\tA\n"
        "класс\tclass\teasy\tA\nпесок\tsand\teasy\tA\nвесна\tspring\teasy\tA\n"
        "редис\tradishes\teasy\tA\nкошка\tcat\teasy\tA\nрадио\tradio\teasy\tA\n");
    pool_.clear();
    for (const auto& e : entries_) {
        pool_.push_back({tools::decode_utf8(e.answer), true});
    }
    compose::Composition c = compose::compose_lattice(pool_, 5, 1);
    ASSERT_TRUE(c.found);
    game::PuzzleDefinition d = definition(c);
    // Words run along rows and columns 1, 3 and 5, so the cells where both numbers are even stay
    // blank: 25 - 4 = 21 letter squares.
    d.blanks = std::vector<game::GridPoint>{{2, 2}, {4, 2}, {2, 4}, {4, 4}};
    EXPECT_EQ(issues(d), "");
    EXPECT_EQ(d.accross_words.size(), 3u);
    EXPECT_EQ(d.down_words.size(), 3u);
}

TEST(CatalogueComposeWords, WordListRowsAndThemes) {
    auto words = tools::parse_word_list(
        "answer\tclue\tlevel\ttheme\nкот\tcat (male)\teasy\tAnimals\n\nдом\thouse\teasy\tHome\n");
    // The header and the empty line between the two rows give no entries.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].answer, "кот");
    EXPECT_EQ(words[0].clue, "cat (male)");
    EXPECT_EQ(words[1].theme, "Home");
    // The cefr column may be absent, and the field is then empty.
    EXPECT_EQ(words[0].cefr, "");
    EXPECT_EQ(
        tools::parse_word_list("answer\tclue\tlevel\ttheme\tcefr\nкот\tcat\teasy\tA\tA2\n")[0].cefr,
        "A2");
    EXPECT_EQ(tools::cefr_rank("A1"), 0);
    EXPECT_EQ(tools::cefr_rank("C1"), 4);
    // Levels are matched by exact case; an unknown one gives -1, which cannot be mistaken for the
    // lowest rank, 0.
    EXPECT_EQ(tools::cefr_rank("a1"), -1);
    EXPECT_THROW(tools::parse_word_list("кот\tcat\n"), std::runtime_error);
    EXPECT_EQ(tools::theme_of_puzzle("puzzle\ttheme\tsize\n2001\tTown\t7x7\n", 2001), "Town");
    // A number that is not in the table gives an empty theme, not an exception.
    EXPECT_EQ(tools::theme_of_puzzle("2001\tTown\t7x7\n", 2002), "");
}

}  // namespace
