/*
 * Narrows a learner's pool to the words a search can place, in the caller's order, and keeps each
 * one's index in that pool.
 */
#include "compose/practice_pool.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "compose/russian_letters.h"

namespace compose {

SearchPool search_pool(const std::vector<PracticeWord>& pool, int largest, int limit) {
    SearchPool out;
    std::set<std::u32string> answers;
    std::set<std::pair<std::size_t, std::string>> clues;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        std::optional<std::u32string> letters = answer_letters(pool[i].answer);
        if (static_cast<int>(out.words.size()) >= limit) {
            break;
        }
        // Length is tested before the inserts, so a misfit claims neither answer nor clue. ёлка
        // and елка give equal letters: the second is dropped.
        if (!letters || letters->size() < 2 || static_cast<int>(letters->size()) > largest ||
            !answers.insert(*letters).second ||
            !clues.insert({letters->size(), pool[i].clue}).second) {
            continue;
        }
        out.words.push_back({*letters, false, 0});
        out.original.push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace compose
