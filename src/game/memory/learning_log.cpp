/*
 * Ties the word memory to the calendar and to storage: each change is made in memory_ under
 * today's day number, then saved.
 */
#include "game/memory/learning_log.h"

#include "game/memory/day_number.h"
#include "game/memory/memory_file.h"

namespace game {

LearningLog::LearningLog(engine::App& app)
    : app_(app),
      memory_(load_memory(app.storage(), [&app](const std::string& l) { app.print(l); })) {}

int LearningLog::today() const {
    return day_number(app_.platform().local_date());
}

const WordState& LearningLog::review(const std::string& word, fsrs::Grade grade) {
    const WordState& s = memory_.review(word, grade, today());
    save_memory(app_.storage(), memory_);
    return s;
}

void LearningLog::mark_active() {
    // Read once, so the check and the mark agree even across midnight.
    int day = today();
    // Already marked today: no file write is needed.
    if (memory_.streak(day) > 0 && memory_.streak_last_day() == day) return;
    memory_.mark_active(day);
    save_memory(app_.storage(), memory_);
}

}  // namespace game
