#pragma once

#include <optional>
#include <vector>

#include "game/memory/fsrs.h"

namespace game {

// What the learner did in each word of one board, and so the grade the word
// earns when it locks: no wrong letter typed in it and no hint, Good; wrong
// letters typed (and so corrected), or a letter of it shown by a hint, Hard;
// the word hint on it, or every letter of it shown by hints, Again.
// Words and squares are indices of the board; a square shared by two words
// counts for both.
class PlayGrader {
  public:
    // Each word as the indices of its squares.
    explicit PlayGrader(std::vector<std::vector<int>> words, int square_count);

    void typed(int square, bool right);
    // A letter shown by the letter hint or the word hint.
    void hinted(int square);
    void word_hinted(int word);
    // Check word on it: Hard at best.
    void checked(int word);

    fsrs::Grade grade(int word) const;
    // The word's grade the first time it is asked for in this visit, and
    // nothing after: a word is graded once however often it locks.
    std::optional<fsrs::Grade> take(int word);
    // Graded before this visit (restored progress): never graded again.
    void settle(int word);
    bool graded(int word) const;
    int word_count() const { return static_cast<int>(words_.size()); }

  private:
    bool valid(int word) const { return word >= 0 && word < word_count(); }
    std::vector<std::vector<int>> words_;
    std::vector<char> wrong_;        // per square: a wrong letter was typed in it
    std::vector<char> hinted_;       // per square: shown by a hint
    std::vector<char> word_hinted_;  // per word
    std::vector<char> checked_;      // per word
    std::vector<char> graded_;       // per word
};

}  // namespace game
