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

// One word of a board: its letters, its clue, the learner's form of it ("" or
// one that does not stand for the answer shows the answer) and its note.
LearnerWord learner_word(std::string answer, std::string gloss, const std::string& form,
                         std::string note, int puzzle);

}  // namespace game
