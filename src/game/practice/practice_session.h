#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "game/memory/word_memory.h"
#include "game/practice/practice_candidates.h"
#include "game/words/lexicon.h"

namespace game {

// The number a practice board stands under: no puzzle of the catalogue has
// it, so nothing of the catalogue's record or saves can ever match it.
inline constexpr int PRACTICE_PUZZLE_NUMBER = 9001;

// One practice crossword as composed for today: the definition the board is
// built from and, in the board's word order (across words, then down words),
// the words with whether each was due.
struct PracticeSession {
    PuzzleDefinition definition;
    std::vector<LearnerWord> words;
    std::vector<bool> due;
    std::size_t due_count = 0;  // words due today, in the grid or not
};

// Composes today's practice crossword from the memory and the lists, for the
// seed, searching for `budget` at first (and longer for a grid too small);
// nothing when no grid could be made of them (too few words).
std::optional<PracticeSession> compose_practice_session(
    const WordMemory& memory, const Lexicon& lexicon, int today, std::uint64_t seed,
    const std::function<std::optional<LearnerWord>(const std::string&)>& learner_of = {},
    std::chrono::milliseconds budget = std::chrono::milliseconds(100));

// "again today", "again tomorrow", "again in 6 days".
std::string again_text(int days);

}  // namespace game
