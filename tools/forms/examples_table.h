#pragma once

#include <map>
#include <string>
#include <vector>

namespace tools {

// One row of puzzles/words/examples.tsv: a short sentence that uses the
// answer in some form, at or below its puzzle's level, and its translation.
struct ExampleSentence {
    std::string answer;
    std::string example;
    std::string example_en;
    friend bool operator==(const ExampleSentence&, const ExampleSentence&) = default;
};

struct ExamplesTable {
    std::map<std::string, ExampleSentence> rows;
    std::vector<std::string> problems;
};

// examples.tsv, with its header "answer<TAB>example<TAB>example_en"; # lines
// are comments (the table is written by hand, a block per puzzle).
ExamplesTable parse_examples_table(const std::string& text, const std::string& name);
ExamplesTable read_examples_table(const std::string& path);

}  // namespace tools
