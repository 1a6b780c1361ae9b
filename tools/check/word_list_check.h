#pragma once

#include <string>
#include <vector>

#include "tools/check/issue.h"

namespace tools {

class RussianDictionary;

// The vocabulary the composer builds puzzles from: puzzles/words/themes.tsv
// and one list per difficulty (see puzzles/words/README.md).
struct WordListInputs {
    std::string themes_text;
    struct List {
        std::string difficulty;  // easy, normal or hard
        std::string text;
    };
    std::vector<List> lists;
    const RussianDictionary* russian = nullptr;  // skips the dictionary check if null
};

struct WordListReport {
    std::vector<Issue> issues;
    int answers = 0;
};

// Every rule the lists keep: columns, letters, lengths, difficulty, theme and
// CEFR level of each row, answers unique and in dictionary form, clues short
// and in English, no two answers of one length and theme with one gloss, and
// each theme's words of its band enough for its puzzles.
WordListReport check_word_lists(const WordListInputs& inputs);

// Reads themes.tsv and easy/normal/hard.tsv from a folder.
WordListInputs read_word_lists(const std::string& words_dir);

}  // namespace tools
