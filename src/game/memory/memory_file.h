#pragma once

#include <functional>
#include <string>

#include "engine/storage.h"
#include "game/memory/word_memory.h"

namespace game {

// The learner's memory of words, beside the six files and apart from them.
inline constexpr const char* MEMORY_FILE = "word_memory.save";

// The memory as stored: empty when the file is missing, and empty with one
// console line when it is damaged, so that a bad file never stops the game.
WordMemory load_memory(const engine::Storage& storage,
                       const std::function<void(const std::string&)>& print);
// Replaces the file whole; false when nothing was written.
bool save_memory(engine::Storage& storage, const WordMemory& memory);

}  // namespace game
