#pragma once

#include <string>
#include <vector>

#include "game/catalogue/catalogue.h"
#include "tools/forms/form_derivation.h"

namespace tools {

// One definition file's words in word-number order, with their clues.
struct PuzzleAnswers {
    int number = 0;
    std::string path;  // the definition file, as in CatalogueFile
    std::vector<CluedAnswer> across;
    std::vector<CluedAnswer> down;
};

// Every readable definition among files (layouts resolved); unreadable ones
// are left to the checker's grid rules.
std::vector<PuzzleAnswers> catalogue_answers(const std::vector<game::CatalogueFile>& files);

std::vector<std::string> answers_of(const std::vector<CluedAnswer>& words);

// Every answer of puzzles/words/{easy,normal,hard}.tsv and tools/fill_words.tsv
// under a source tree, each once with the first clue it comes with.
std::vector<CluedAnswer> word_list_answers(const std::string& source_dir);

}  // namespace tools
