/*
 * Carries the word memory between storage and WordMemory, which does the parsing and the writing
 * of its bytes.
 */
#include "game/memory/memory_file.h"

namespace game {

WordMemory load_memory(const engine::Storage& storage,
                       const std::function<void(const std::string&)>& print) {
    auto bytes = storage.read_bytes(MEMORY_FILE);
    if (!bytes) {
        // A missing file is normal before the first save and stays silent; only one that exists
        // but cannot be read is reported.
        if (storage.file_exists(MEMORY_FILE))
            print("word_memory.save cannot be read; starting empty");
        return {};
    }
    auto memory = WordMemory::parse(*bytes);
    if (!memory) {
        print("word_memory.save is damaged; starting empty");
        return {};
    }
    return std::move(*memory);
}

bool save_memory(engine::Storage& storage, const WordMemory& memory) {
    return storage.write_bytes(MEMORY_FILE, memory.to_bytes());
}

}  // namespace game
