#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/memory/fsrs.h"

namespace game {

// What the scheduler knows of one word, and how it last came back.
struct WordState {
    fsrs::Card card;
    fsrs::Grade last_grade = fsrs::Grade::Good;
    friend bool operator==(const WordState&, const WordState&) = default;
};

// "again", "hard", "good", "easy".
std::string_view grade_name(fsrs::Grade g);
std::optional<fsrs::Grade> grade_named(std::string_view name);

// Every word the learner has met, by its answer as typed, and the days in a
// row with a practice or a solved puzzle. Days are day numbers.
class WordMemory {
  public:
    const WordState* find(std::string_view word) const;
    bool met(std::string_view word) const { return find(word) != nullptr; }
    // A review today: the first one for a word never met.
    const WordState& review(const std::string& word, fsrs::Grade grade, int today);

    const std::map<std::string, WordState, std::less<>>& words() const { return words_; }
    std::size_t size() const { return words_.size(); }
    // The words due today or earlier, the most overdue first (the longest
    // past due, then the least likely recalled, then from А to Я).
    std::vector<std::string> due(int today) const;
    std::size_t due_count(int today) const;
    // The probability of recall today; 0 for a word never met.
    double recall(std::string_view word, int today) const;

    // A day with a practice or a solved puzzle.
    void mark_active(int today);
    // The days in a row up to today; a streak whose last day was yesterday
    // still stands, since today may still bring one.
    int streak(int today) const;
    int streak_last_day() const { return streak_last_; }
    int streak_length() const { return streak_length_; }

    // The file's bytes (docs/MEMORY_FORMAT.md), and back: nothing when the
    // bytes are not a memory file of a known version.
    std::string to_bytes() const;
    static std::optional<WordMemory> parse(std::string_view bytes);

    friend bool operator==(const WordMemory& a, const WordMemory& b) {
        return a.words_ == b.words_ && a.streak_last_ == b.streak_last_ &&
               a.streak_length_ == b.streak_length_;
    }

  private:
    static std::string word_line(const std::string& word, const WordState& s);

    std::map<std::string, WordState, std::less<>> words_;
    int streak_last_ = 0;
    int streak_length_ = 0;
    // Each word's line of the file as last written: every grade saves the
    // whole file, and only the words reviewed since need writing anew.
    mutable std::map<std::string, std::string, std::less<>> lines_;
};

}  // namespace game
