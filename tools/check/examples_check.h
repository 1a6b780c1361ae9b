#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/catalogue.h"
#include "tools/check/issue.h"
#include "tools/forms/examples_table.h"

namespace tools {

// Whether the sentence holds the answer in some form: a word that starts with
// the answer's stem (its ending taken off), allowing a fleeting vowel (отец,
// отца; окно, окон) and the common change of a stem's last consonant (друг,
// друзья; писать, пишу). Stress marks are ignored and ё is read as е.
bool uses_answer(std::string_view sentence, std::string_view answer);

// What is wrong with a row, if anything: no sentence, a sentence without the
// answer, no translation, a stress mark that follows no vowel.
std::optional<std::string> example_fault(const ExampleSentence& row);

struct ExamplesInputs {
    const std::vector<game::CatalogueFile>* files = nullptr;  // the definition files
    const ExamplesTable* table = nullptr;                     // puzzles/words/examples.tsv
};

struct ExamplesReport {
    std::vector<Issue> issues;
    int answers = 0;  // catalogue words, counted per puzzle
    // Words with a sentence, and all words, by difficulty (Easy, Normal, Hard).
    int covered[3] = {0, 0, 0};
    int total[3] = {0, 0, 0};

    bool passed() const { return issues.empty(); }
};

// Every catalogue answer has a sound row, and every definition carries its
// words' sentences and translations as the table gives them.
ExamplesReport check_examples(const ExamplesInputs& inputs);

void print_examples_report(const ExamplesReport& report, std::ostream& out);

}  // namespace tools
