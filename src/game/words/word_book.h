#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/words/learner_word.h"

namespace game {

class Catalogue;

enum class WordOrder { ByPuzzle, Alphabet };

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

  private:
    std::vector<LearnerWord> by_puzzle_;
    std::vector<LearnerWord> alphabet_;
    std::map<int, std::string> themes_;
    std::size_t met_ = 0;
};

// "No words yet", "1 word met", "12 words met".
std::string met_text(std::size_t met);

}  // namespace game
