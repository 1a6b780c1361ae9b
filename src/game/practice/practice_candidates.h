#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/memory/word_memory.h"
#include "game/words/learner_word.h"
#include "game/words/lexicon.h"

namespace game {

// A word offered to the practice composer.
struct PracticeCandidate {
    LearnerWord learner;
    bool due = false;  // met before and due today; else new at the learner's level
    int band = 0;      // CEFR band, A1 = 0
};

// The practice crossword's words: 8 to 14, in a grid of 7 x 7 to 9 x 9.
inline constexpr int PRACTICE_MIN_WORDS = 8;
inline constexpr int PRACTICE_MAX_WORDS = 14;
inline constexpr int PRACTICE_MAX_SIDE = 9;

// The lowest CEFR band of the lists that still holds a word never met;
// nothing when every word has been met.
std::optional<int> learner_band(const WordMemory& memory, const Lexicon& lexicon);

// What a practice crossword may be made of, in the order the composer should
// prefer: the words due today, the most overdue first (at most the most
// a grid holds, and only those short enough for its widest side), then new
// words at the learner's level, drawn in an order fixed by the seed, to top
// it up. `learner_of` gives the learner data of a met word that the lists do
// not hold (a word of a prebuilt puzzle); a word it cannot give is passed
// over.
std::vector<PracticeCandidate> practice_candidates(
    const WordMemory& memory, const Lexicon& lexicon, int today, std::uint64_t seed,
    const std::function<std::optional<LearnerWord>(const std::string&)>& learner_of = {});

// Letters of a word as the keyboard types it (UTF-8 Cyrillic: two bytes each).
int letter_count(const std::string& word);

}  // namespace game
