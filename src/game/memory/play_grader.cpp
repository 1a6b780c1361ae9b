/*
 * Gathers what happened on a board as flags, by square for letters and by word for word hints and
 * checks, and works out a grade from them when asked. Flags are raised and never lowered, so the
 * order of events does not matter and a word's grade can only fall. grade may be asked repeatedly,
 * while take answers once and settle uses up that answer.
 */
#include "game/memory/play_grader.h"

#include <algorithm>

namespace game {

// Later members take their sizes from words_ and wrong_, so those two must stay declared before
// them.
PlayGrader::PlayGrader(std::vector<std::vector<int>> words, int square_count)
    : words_(std::move(words)),
      wrong_(static_cast<std::size_t>(std::max(0, square_count)), 0),
      hinted_(wrong_.size(), 0),
      word_hinted_(words_.size(), 0),
      checked_(words_.size(), 0),
      graded_(words_.size(), 0) {}

void PlayGrader::typed(int square, bool right) {
    if (!right && square >= 0 && square < static_cast<int>(wrong_.size())) wrong_[square] = 1;
}

void PlayGrader::hinted(int square) {
    if (square >= 0 && square < static_cast<int>(hinted_.size())) hinted_[square] = 1;
}

void PlayGrader::word_hinted(int word) {
    if (valid(word)) word_hinted_[word] = 1;
}

void PlayGrader::checked(int word) {
    if (valid(word)) checked_[word] = 1;
}

fsrs::Grade PlayGrader::grade(int word) const {
    if (!valid(word)) return fsrs::Grade::Again;
    if (word_hinted_[word]) return fsrs::Grade::Again;
    const auto& squares = words_[word];
    auto in = [](const std::vector<char>& flags, int s) {
        return s >= 0 && s < static_cast<int>(flags.size()) && flags[s];
    };
    // all_of is true of an empty list, hence the check for squares. With squares {0, 1, 2}, hints
    // on 0 and 1 give Hard; one more on 2 gives Again.
    bool all_hinted = !squares.empty() && std::all_of(squares.begin(), squares.end(),
                                                      [&](int s) { return in(hinted_, s); });
    if (all_hinted) return fsrs::Grade::Again;
    bool any = std::any_of(squares.begin(), squares.end(),
                           [&](int s) { return in(hinted_, s) || in(wrong_, s); });
    return any || checked_[word] ? fsrs::Grade::Hard : fsrs::Grade::Good;
}

std::optional<fsrs::Grade> PlayGrader::take(int word) {
    if (!valid(word) || graded_[word]) return std::nullopt;
    graded_[word] = 1;
    return grade(word);
}

void PlayGrader::settle(int word) {
    if (valid(word)) graded_[word] = 1;
}

bool PlayGrader::graded(int word) const {
    return valid(word) && graded_[word];
}

}  // namespace game
