#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// One row of a vocabulary file: answer, clue, level, theme and CEFR level
// (tab-separated, with a header row naming the columns). Lists without the
// CEFR column still read, with it empty.
struct WordEntry {
    std::string answer;
    std::string clue;
    std::string level;
    std::string theme;
    std::string cefr;
};

// A1 is 0, A2 1, B1 2, B2 3, C1 4; anything else -1.
int cefr_rank(std::string_view cefr);

// The highest CEFR level a difficulty's puzzles draw on: easy A2, normal B1, hard B2.
std::string cefr_band(std::string_view difficulty);

std::vector<WordEntry> parse_word_list(const std::string& text);
std::vector<WordEntry> read_word_list(const std::string& path);

// puzzles/words/themes.tsv: puzzle number and theme (and further columns, ignored).
std::string theme_of_puzzle(const std::string& themes_text, int puzzle_number);

}  // namespace tools
