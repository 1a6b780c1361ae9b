// Practice crosswords composed on the device, and word lists laid out on an
// open sheet: whatever the pool and the budget, the grid keeps the
// catalogue's grid rules (the sheet's but for its size), and the same pool
// and seed give the same grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "compose/free_composer.h"
#include "compose/practice_composer.h"
#include "compose/russian_letters.h"
#include "game/board/model/board.h"
#include "game/practice/practice_puzzle.h"
#include "tools/check/grid_rules.h"
#include "tools/compose/word_list.h"

namespace {

using namespace std::chrono_literals;

// The learner's words in the order the schedule gives them.
std::vector<game::LearnerWord> fixture_words(std::size_t count) {
    std::vector<game::LearnerWord> words;
    for (const auto& e : tools::read_word_list(std::string(CROSSWORD_SOURCE_DIR) +
                                               "/tests/fixtures/catalogue/words.tsv")) {
        game::LearnerWord w;
        w.word = e.answer;
        w.form = e.answer + "-form";
        w.gloss = e.clue;
        w.note = "note of " + e.answer;
        w.example = "example of " + e.answer;
        words.push_back(w);
    }
    // Not the file's order, which groups the words by theme.
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::swap(words[i], words[(i * 37 + 11) % words.size()]);
    }
    words.resize(std::min(count, words.size()));
    return words;
}

game::PuzzleDefinition definition(const compose::PracticeGrid& grid,
                                  const std::vector<game::LearnerWord>& words) {
    game::PuzzleDefinition d = game::practice_definition(grid, words, 0);
    d.theme = "Practice";
    return d;
}

std::string issues(const game::PuzzleDefinition& d, const std::set<tools::Fault>& only = {}) {
    std::string out;
    for (const auto& i : tools::check_grid_rules(d)) {
        if (only.empty() || only.contains(i.fault)) {
            out += std::string(tools::fault_name(i.fault)) + ": " + i.message + "\n";
        }
    }
    return out;
}

// What holds of any grid it hands back, met the request or not.
const std::set<tools::Fault> kCleanGrid = {
    tools::Fault::SharedCell, tools::Fault::CrossingMismatch, tools::Fault::Disconnected,
    tools::Fault::Uncrossed,  tools::Fault::StrayAdjacency,   tools::Fault::OutsideArea};

// A sheet's grid as a square the checker can read; it only knows the board's
// square of at most 13, so its faults of size do not count.
const std::set<tools::Fault> kCleanSheet = {
    tools::Fault::SharedCell, tools::Fault::CrossingMismatch, tools::Fault::Disconnected,
    tools::Fault::Uncrossed, tools::Fault::StrayAdjacency};

std::string sheet_issues(const compose::FreeGrid& grid,
                         const std::vector<game::LearnerWord>& words) {
    compose::PracticeGrid square;
    square.size = std::max(grid.width, grid.height);
    square.words = grid.words;
    return issues(definition(square, words), kCleanSheet);
}

// The grid's width and height are the box of its letters, from 1.
std::string box_of(const compose::FreeGrid& grid, const std::vector<game::LearnerWord>& words) {
    int min_x = 1000, min_y = 1000, max_x = 0, max_y = 0;
    for (const auto& p : grid.words) {
        const auto len = static_cast<int>(
            compose::answer_letters(words[static_cast<std::size_t>(p.word)].word)->size());
        min_x = std::min(min_x, p.x);
        min_y = std::min(min_y, p.y);
        max_x = std::max(max_x, p.x + (p.across ? len - 1 : 0));
        max_y = std::max(max_y, p.y + (p.across ? 0 : len - 1));
    }
    return std::to_string(min_x) + "," + std::to_string(min_y) + " to " + std::to_string(max_x) +
           "," + std::to_string(max_y);
}

compose::FreeRequest sheet_request(std::uint32_t seed) {
    compose::FreeRequest r;
    r.seed = seed;
    r.budget = 60s;
    return r;
}

compose::PracticeRequest request(std::uint32_t seed) {
    compose::PracticeRequest r;
    r.seed = seed;
    r.budget = 60s;  // far more than it needs: the attempts, not the clock, end it
    return r;
}

TEST(PracticeComposer, GridsKeepTheRulesAndHoldTheFirstWords) {
    const struct {
        std::size_t pool;
        std::uint32_t seed;
        int top_words;  // more due words than a grid can hold, too
    } cases[] = {{12, 1, 8}, {20, 2, 8}, {40, 3, 8}, {80, 4, 8}, {80, 5, 60}};
    for (const auto& k : cases) {
        SCOPED_TRACE("pool " + std::to_string(k.pool) + ", top " + std::to_string(k.top_words));
        const auto words = fixture_words(k.pool);
        compose::PracticeRequest r = request(k.seed);
        r.top_words = k.top_words;
        const compose::PracticeGrid grid = compose::compose_practice(game::practice_pool(words), r);
        ASSERT_TRUE(grid.meets_request);
        EXPECT_GE(grid.words.size(), 8u);
        EXPECT_LE(grid.words.size(), 14u);
        EXPECT_GE(grid.size, 7);
        EXPECT_LE(grid.size, 9);
        const game::PuzzleDefinition d = definition(grid, words);
        EXPECT_EQ(issues(d), "");
        // The board's grid: a square for every letter cell, a blank for the rest.
        EXPECT_EQ(d.grid.squares.size() + d.grid.blank_positions.size(),
                  static_cast<std::size_t>(grid.size * grid.size));
        // Every grid is built around the first word.
        std::set<int> placed;
        for (const auto& p : grid.words) {
            placed.insert(p.word);
        }
        EXPECT_TRUE(placed.contains(0));
        // The board built from it holds the placed words with their own
        // glosses, forms and notes.
        const game::Board board(d);
        ASSERT_EQ(board.across_words().size() + board.down_words().size(), grid.words.size());
        for (const auto* list : {&board.across_words(), &board.down_words()}) {
            for (const game::BoardWord& w : *list) {
                EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [&](int k) {
                    const auto& source = words[static_cast<std::size_t>(k)];
                    return source.word == w.answer && w.clue == source.gloss &&
                           w.form == source.word + "-form" && w.note == "note of " + w.answer;
                })) << w.answer;
            }
        }
    }
}

TEST(PracticeComposer, SamePoolAndSeedSameGrid) {
    const auto pool = game::practice_pool(fixture_words(30));
    const auto a = compose::compose_practice(pool, request(5));
    const auto b = compose::compose_practice(pool, request(5));
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.words, b.words);
    EXPECT_NE(a.words, compose::compose_practice(pool, request(6)).words);
}

TEST(PracticeComposer, BudgetEndsTheSearchWithTheBestGridSoFar) {
    const auto words = fixture_words(80);
    compose::PracticeRequest r = request(1);
    r.attempts = 100000;  // more than any budget allows
    r.beam_width = 40;
    r.polish_steps = 30;
    r.budget = 30ms;
    const auto started = std::chrono::steady_clock::now();
    const auto grid = compose::compose_practice(game::practice_pool(words), r);
    const auto spent = std::chrono::steady_clock::now() - started;
    // The deadline is looked at between the steps of a beam, each of which
    // takes well under a millisecond in a release build.
    EXPECT_LT(spent, r.budget + 100ms);
    EXPECT_LT(grid.attempts_run, r.attempts);
    EXPECT_EQ(issues(definition(grid, words), kCleanGrid), "");
}

TEST(FreeComposer, ListsAreLaidOutWholeAndClean) {
    const struct {
        std::size_t pool;
        std::uint32_t seed;
    } cases[] = {{10, 1}, {15, 2}, {20, 3}, {20, 4}, {40, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE("pool " + std::to_string(k.pool) + ", seed " + std::to_string(k.seed));
        const auto words = fixture_words(k.pool);
        const compose::FreeRequest r = sheet_request(k.seed);
        const compose::FreeGrid grid = compose::compose_free(game::practice_pool(words), r);
        EXPECT_EQ(grid.words.size(), words.size());
        std::set<int> placed;
        for (const auto& p : grid.words) {
            EXPECT_TRUE(placed.insert(p.word).second);
        }
        EXPECT_EQ(sheet_issues(grid, words), "");
        EXPECT_EQ(box_of(grid, words),
                  "1,1 to " + std::to_string(grid.width) + "," + std::to_string(grid.height));
        EXPECT_EQ(grid.attempts_run, r.attempts);
    }
}

TEST(FreeComposer, SameListAndSeedSameGrid) {
    const auto pool = game::practice_pool(fixture_words(18));
    const auto a = compose::compose_free(pool, sheet_request(7));
    const auto b = compose::compose_free(pool, sheet_request(7));
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.words, b.words);
    EXPECT_NE(a.words, compose::compose_free(pool, sheet_request(8)).words);
}

TEST(FreeComposer, BudgetEndsTheSearchWithTheBestGridSoFar) {
    const auto words = fixture_words(60);
    compose::FreeRequest r = sheet_request(1);
    r.attempts = 100000;
    r.budget = 30ms;
    const auto started = std::chrono::steady_clock::now();
    const auto grid = compose::compose_free(game::practice_pool(words), r);
    const auto spent = std::chrono::steady_clock::now() - started;
    EXPECT_LT(spent, r.budget + 100ms);
    EXPECT_LT(grid.attempts_run, r.attempts);
    EXPECT_FALSE(grid.words.empty());
    EXPECT_EQ(sheet_issues(grid, words), "");
}

// Both composers, on pools no grid of theirs can hold whole.
TEST(PracticeComposer, PoolsItCannotFillGiveCleanGridsOrNone) {
    const auto word = [](const char* answer, const char* gloss) {
        game::LearnerWord w;
        w.word = answer;
        w.gloss = gloss;
        return w;
    };
    const struct {
        const char* name;
        std::vector<game::LearnerWord> words;
        std::size_t most_placed;
        std::size_t on_a_sheet;
    } cases[] = {
        {"empty", {}, 0, 0},
        {"one word", {word("кошка", "cat")}, 0, 0},
        {"nothing crosses", {word("дом", "house"), word("кит", "whale")}, 0, 0},
        // Each answer once, whatever its spelling or gloss; no Latin letters,
        // nothing longer than the largest square (a sheet has no largest).
        {"repeats and misfits",
         {word("еж", "hedgehog"), word("ёж", "hedgehog (again)"), word("жук", "beetle"),
          word("cat", "cat"), word("достопримечательность", "sight"), word("кошка", "cat"),
          word("кошка", "cat (again)"), word("жаба", "toad")},
         4,
         5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto grid = compose::compose_practice(game::practice_pool(k.words), request(1));
        EXPECT_FALSE(grid.meets_request);
        EXPECT_LE(grid.words.size(), k.most_placed);
        std::set<int> placed;
        for (const auto& p : grid.words) {
            EXPECT_TRUE(placed.insert(p.word).second);
            EXPECT_NE(k.words[static_cast<std::size_t>(p.word)].word, "cat");
        }
        if (!grid.words.empty()) {
            EXPECT_EQ(issues(definition(grid, k.words), kCleanGrid), "");
        }
        const auto sheet = compose::compose_free(game::practice_pool(k.words), sheet_request(1));
        EXPECT_EQ(sheet.words.size(), k.on_a_sheet);
        for (const auto& p : sheet.words) {
            EXPECT_NE(k.words[static_cast<std::size_t>(p.word)].word, "cat");
        }
        if (!sheet.words.empty()) {
            EXPECT_EQ(sheet_issues(sheet, k.words), "");
        } else {
            EXPECT_EQ(sheet.width, 0);
        }
    }
}

}  // namespace
