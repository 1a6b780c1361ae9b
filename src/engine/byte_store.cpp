/*
 * Checks a name byte by byte against fixed ASCII ranges, so the locale plays no part and UTF-8
 * accents are refused.
 */
#include "engine/byte_store.h"

namespace engine {

bool is_plain_name(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine
