#pragma once

#include <string>

#include "engine/app.h"
#include "game/memory/word_memory.h"

namespace game {

// A screen's hand on the memory file: read once when the screen starts,
// written whole after every change, with today's date from the platform at
// each use (a run may cross midnight, and the runner moves the calendar).
class LearningLog {
  public:
    explicit LearningLog(engine::App& app);

    int today() const;
    const WordMemory& memory() const { return memory_; }
    // One review of a word today, stored at once.
    const WordState& review(const std::string& word, fsrs::Grade grade);
    // Today had a practice or a solved puzzle.
    void mark_active();

  private:
    engine::App& app_;
    WordMemory memory_;
};

}  // namespace game
