#pragma once

#include <string>
#include <vector>

namespace game {

struct PuzzleDefinition;

// One answer of a puzzle as the learner meets it.
struct LearnerWord {
    std::string word;   // the answer as it is typed
    std::string form;   // as it is read: ё and the stress mark
    std::string gloss;  // the clue
    std::string note;   // grammar, or ""
    int puzzle = 0;
    std::string example;     // a short sentence with the word in it, or ""
    std::string example_en;  // its English
    friend bool operator==(const LearnerWord&, const LearnerWord&) = default;
};

// Every word of a puzzle, across words then down words, each in word-number
// order: the order of the clue lists.
std::vector<LearnerWord> puzzle_words(const PuzzleDefinition& definition);

// One word of a board: its letters with the learner's data for its number
// (`index` counts from 0 in its direction's list).
LearnerWord learner_word(std::string answer, const std::vector<std::string>& clues,
                         const std::vector<std::string>& forms,
                         const std::vector<std::string>& notes, std::size_t index, int puzzle);

}  // namespace game
