#include "game/practice/practice_session.h"

#include "compose/practice_composer.h"
#include "game/practice/practice_puzzle.h"

namespace game {

std::optional<PracticeSession> compose_practice_session(
    const WordMemory& memory, const Lexicon& lexicon, int today, std::uint64_t seed,
    const std::function<std::optional<LearnerWord>(const std::string&)>& learner_of,
    std::chrono::milliseconds budget) {
    std::vector<PracticeCandidate> candidates =
        practice_candidates(memory, lexicon, today, seed, learner_of);
    std::vector<LearnerWord> words;
    int due_in_pool = 0;
    for (const PracticeCandidate& c : candidates) {
        words.push_back(c.learner);
        if (c.due) ++due_in_pool;
    }
    compose::PracticeRequest request;
    request.min_words = PRACTICE_MIN_WORDS;
    request.max_words = PRACTICE_MAX_WORDS;
    request.max_size = PRACTICE_MAX_SIDE;
    // The due words come before every new one, the most overdue first.
    request.top_words = due_in_pool;
    request.seed = static_cast<std::uint32_t>(seed);
    // The search keeps its best grid when its time runs out; on a slow
    // device that may hold too few words, and a learner would rather wait a
    // moment longer than meet a meagre grid.
    const auto pool = practice_pool(words);
    compose::PracticeGrid grid;
    for (int times : {1, 3, 9}) {
        request.budget = budget * times;
        grid = compose::compose_practice(pool, request);
        if (grid.meets_request) break;
    }
    if (grid.words.size() < 2) return std::nullopt;

    PracticeSession s;
    s.definition = practice_definition(grid, words, PRACTICE_PUZZLE_NUMBER);
    s.definition.theme = "Practice";
    s.due_count = memory.due_count(today);
    // The board lists across words, then down words, as the grid does.
    for (bool across : {true, false}) {
        for (const compose::PracticePlacement& p : grid.words) {
            if (p.across != across) continue;
            auto i = static_cast<std::size_t>(p.word);
            s.words.push_back(words[i]);
            s.due.push_back(candidates[i].due);
        }
    }
    return s;
}

std::string again_text(int days) {
    if (days <= 0) return "again today";
    if (days == 1) return "again tomorrow";
    return "again in " + std::to_string(days) + " days";
}

}  // namespace game
