#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/words/learner_word.h"

namespace game {

class Catalogue;
class Lexicon;
class WordMemory;

// By puzzle, from А to Я, or the words due now first (the most overdue
// first, then the rest by when they come back).
enum class WordOrder { ByPuzzle, Alphabet, DueFirst };

// How strong a word is today and when it comes back, as the scheduler says.
struct WordStrength {
    double recall = 0;  // the probability of recall today, 0 to 1
    int due_in = 0;     // days from today; 0 or less is due now
};

// A line of the word book as the list shows it: a heading (a puzzle with its
// theme, or a first letter) or one of the words.
struct WordBookRow {
    bool heading = false;
    std::string title;     // headings only
    std::size_t word = 0;  // words only: index into the order's words
};

// Every word of every puzzle in the completion record, read from the
// catalogue. It only reads: nothing here writes a file.
class WordBook {
  public:
    // `record` is the completion record's entries as stored; entries that
    // name no puzzle of the catalogue are passed over.
    WordBook(const Catalogue& catalogue, const std::vector<std::string>& record);

    // Grouped by puzzle in number order, each puzzle's words as its review
    // lists them; or from А to Я, a word met in two puzzles once for each.
    const std::vector<LearnerWord>& words(WordOrder order) const;
    std::vector<WordBookRow> rows(WordOrder order) const;
    // How many different words have been met.
    std::size_t met() const { return met_; }
    // "Easy 3 · Food"
    std::string puzzle_title(int puzzle) const;

    // The scheduler's view of the words met: each word's strength today,
    // and the list of every word it holds, due ones first. A word met only
    // in practice takes its learner data from the lexicon.
    void add_memory(const WordMemory& memory, const Lexicon& lexicon, int today);
    const WordStrength* strength(const std::string& word) const;
    // How many words are due today.
    std::size_t due_count() const { return due_count_; }

  private:
    std::vector<LearnerWord> by_puzzle_;
    std::vector<LearnerWord> alphabet_;
    std::vector<LearnerWord> due_first_;
    std::map<std::string, WordStrength, std::less<>> strengths_;
    std::size_t due_count_ = 0;
    std::map<int, std::string> themes_;
    std::size_t met_ = 0;
};

// "No words yet", "1 word met", "12 words met".
std::string met_text(std::size_t met);
// "recall 82% · due in 6 days", "recall 40% · due today".
std::string strength_text(const WordStrength& s);

}  // namespace game
