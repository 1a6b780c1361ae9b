#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/board/model/board.h"
#include "game/memory/learning_log.h"
#include "game/memory/play_grader.h"

namespace game {

// One word's grade as it was given, and the memory it left.
struct GivenGrade {
    std::size_t word = 0;  // across words first, then down words
    fsrs::Grade grade = fsrs::Grade::Good;
    WordState state;
};

// Learning from one board: it follows what the learner types and the hints
// they take, and gives each word its grade, stored in the memory file, the
// first time the word is wholly locked in this visit (or when the board is
// finished). Words are counted across words first, then down words.
class BoardLearning {
  public:
    BoardLearning(LearningLog& log, const Board& board);

    // Before a letter goes into the selected cell.
    void before_letter(const std::string& letter);
    // Before the letter hint or the word hint.
    void before_letter_hint();
    void before_word_hint();
    // After Check word on the selected word.
    void checked_word();
    // Every word locked now was graded before this visit (restored progress,
    // a puzzle shown solved): none of them is graded again.
    void settle_locked();
    // After a pass: the words locked since are graded.
    std::vector<GivenGrade> grade_locked();
    // The board is finished: every word not graded yet is graded now.
    std::vector<GivenGrade> grade_rest();

    const std::vector<GivenGrade>& given() const { return given_; }
    // The answer of word i.
    const BoardWord& word(std::size_t i) const;
    std::size_t word_count() const;

  private:
    bool locked(const BoardWord& w) const;
    void give(std::size_t i, std::vector<GivenGrade>& out);

    LearningLog& log_;
    const Board& board_;
    PlayGrader grader_;
    std::vector<GivenGrade> given_;
};

}  // namespace game
