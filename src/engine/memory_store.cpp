/*
 * Keeps files in a map and passes writes and removals through one gate that counts and may refuse
 * them.
 */
#include "engine/memory_store.h"

namespace engine {

std::optional<std::string> MemoryStore::read(std::string_view name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::exists(std::string_view name) const {
    return files_.find(name) != files_.end();
}

bool MemoryStore::refused(std::string_view name) {
    // Counts the attempt before its outcome is known, so refused and badly named changes take a
    // number too; the first is 0.
    const std::size_t change = changes_++;
    return failing_ || (refusal_ && refusal_(change, name));
}

bool MemoryStore::write(std::string_view name, std::string_view bytes) {
    if (refused(name) || !is_plain_name(name)) return false;
    files_.insert_or_assign(std::string(name), std::string(bytes));
    return true;
}

bool MemoryStore::remove(std::string_view name) {
    if (refused(name) || !is_plain_name(name)) return false;
    // Removing an absent file still succeeds.
    if (auto it = files_.find(name); it != files_.end()) files_.erase(it);
    return true;
}

}  // namespace engine
