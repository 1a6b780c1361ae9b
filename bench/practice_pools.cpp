/*
 * Makes repeatable word pools for the composer benchmarks from a tab-separated list built into the
 * program. The list is parsed and filtered on the first request and kept; each call shuffles its
 * own copy by the seed and cuts it to size. The same size and seed thus give the same pool
 * everywhere.
 */
#include "bench/practice_pools.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

namespace bench {

// puzzles/words/easy.tsv, built in by embed_word_list.cmake.
std::string_view easy_word_list();

namespace {

std::vector<std::string_view> columns(std::string_view line) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        std::size_t tab = line.find('\t', start);
        // On the last field tab is npos, and substr cuts the oversized count at the line's end.
        out.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return out;
        }
        start = tab + 1;
    }
}

std::vector<compose::PracticeWord> easy_words() {
    std::vector<compose::PracticeWord> words;
    const std::string_view text = easy_word_list();
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's size, which also stops the loop.
        std::size_t end = std::min(text.find('\n', start), text.size());
        auto fields = columns(text.substr(start, end - start));
        start = end + 1;
        // answer, clue, level, theme, CEFR level; the header names them.
        if (fields.size() >= 5 && (fields[4] == "A1" || fields[4] == "A2")) {
            words.push_back({std::string(fields[0]), std::string(fields[1])});
        }
    }
    return words;
}

}  // namespace

std::vector<compose::PracticeWord> practice_pool(std::size_t size, std::uint32_t seed) {
    static const std::vector<compose::PracticeWord> all = easy_words();
    std::vector<compose::PracticeWord> pool = all;
    // A fixed shuffle, not std::shuffle, whose order differs between standard libraries.
    std::mt19937 random(seed);
    for (std::size_t i = pool.size(); i > 1; --i) {
        std::swap(pool[i - 1], pool[random() % i]);
    }
    // Cut after the full shuffle, so with one seed a pool of 14 is the start of the pool of 30.
    pool.resize(std::min(size, pool.size()));
    return pool;
}

}  // namespace bench
