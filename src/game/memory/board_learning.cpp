/*
 * Reports typing, hints and checks on the board to a PlayGrader, and turns the grades it yields
 * into stored reviews. The before_ methods read the selection and the cell as they stand, so they
 * must run ahead of the move they describe. Grades leave the grader through give, which reviews
 * the word in the log and records the result in given_.
 */
#include "game/memory/board_learning.h"

#include "game/letters.h"

namespace game {
namespace {

// The grader knows words by their place in this list, so the order here must match word().
std::vector<std::vector<int>> word_cells(const Board& board) {
    std::vector<std::vector<int>> out;
    for (const auto* list : {&board.across_words(), &board.down_words()}) {
        for (const BoardWord& w : *list) {
            std::vector<int> cells;
            for (std::size_t c : w.cells)
                cells.push_back(static_cast<int>(c));
            out.push_back(std::move(cells));
        }
    }
    return out;
}

}  // namespace

BoardLearning::BoardLearning(LearningLog& log, const Board& board)
    : log_(log),
      board_(board),
      grader_(word_cells(board), static_cast<int>(board.cells().size())) {}

std::size_t BoardLearning::word_count() const {
    return board_.across_words().size() + board_.down_words().size();
}

// With 5 across words, i = 7 is down word 2. The index must be below word_count(), as nothing
// checks it here.
const BoardWord& BoardLearning::word(std::size_t i) const {
    std::size_t across = board_.across_words().size();
    return i < across ? board_.across_words()[i] : board_.down_words()[i - across];
}

void BoardLearning::before_letter(const std::string& letter) {
    auto cell = board_.selected();
    if (!cell || board_.cell(*cell).locked) return;
    // The letter must already be lowercase, since only a lowercase ё is folded to е before the
    // comparison.
    grader_.typed(static_cast<int>(*cell), answer_letter(letter) == board_.cell(*cell).letter);
}

void BoardLearning::before_letter_hint() {
    if (auto cell = board_.selected()) grader_.hinted(static_cast<int>(*cell));
}

void BoardLearning::before_word_hint() {
    const BoardWord* w = board_.selected_word();
    if (!w) return;
    for (std::size_t i = 0; i < word_count(); ++i) {
        // Matched by address, not by answer, so the index is that of the very word selected.
        if (&word(i) == w) grader_.word_hinted(static_cast<int>(i));
    }
    for (std::size_t c : w->cells)
        grader_.hinted(static_cast<int>(c));
}

void BoardLearning::checked_word() {
    const BoardWord* w = board_.selected_word();
    for (std::size_t i = 0; w && i < word_count(); ++i) {
        if (&word(i) == w) grader_.checked(static_cast<int>(i));
    }
}

bool BoardLearning::locked(const BoardWord& w) const {
    for (std::size_t c : w.cells) {
        if (!board_.cell(c).locked) return false;
    }
    // A word without cells passes the loop, but must not count as locked.
    return !w.cells.empty();
}

void BoardLearning::settle_locked() {
    for (std::size_t i = 0; i < word_count(); ++i) {
        if (locked(word(i))) grader_.settle(static_cast<int>(i));
    }
}

void BoardLearning::give(std::size_t i, std::vector<GivenGrade>& out) {
    auto grade = grader_.take(static_cast<int>(i));
    // grade_rest offers every word, and relies on this return to pass over those with no grade to
    // take.
    if (!grade) return;
    // The review saves the memory file at once, so three words locked in one pass mean three
    // writes.
    GivenGrade g{i, *grade, log_.review(word(i).answer, *grade)};
    given_.push_back(g);
    out.push_back(g);
}

std::vector<GivenGrade> BoardLearning::grade_locked() {
    std::vector<GivenGrade> out;
    for (std::size_t i = 0; i < word_count(); ++i) {
        if (!grader_.graded(static_cast<int>(i)) && locked(word(i))) give(i, out);
    }
    return out;
}

std::vector<GivenGrade> BoardLearning::grade_rest() {
    std::vector<GivenGrade> out;
    for (std::size_t i = 0; i < word_count(); ++i)
        give(i, out);
    return out;
}

}  // namespace game
