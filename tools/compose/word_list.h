#pragma once

#include <string>
#include <vector>

namespace tools {

// One row of a vocabulary file: answer, clue, level, theme (tab-separated,
// with a header row naming the columns).
struct WordEntry {
    std::string answer;
    std::string clue;
    std::string level;
    std::string theme;
};

std::vector<WordEntry> parse_word_list(const std::string& text);
std::vector<WordEntry> read_word_list(const std::string& path);

// puzzles/words/themes.tsv: puzzle number and theme (and further columns, ignored).
std::string theme_of_puzzle(const std::string& themes_text, int puzzle_number);

}  // namespace tools
