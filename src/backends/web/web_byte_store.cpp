/*
 * Hands each file operation to the page's store as pointers and byte counts, once the name has
 * passed the engine's check; a refused name gets the same answer as a failed call, without
 * crossing into JavaScript.
 */
#include "backends/web/web_byte_store.h"

#include <cstdlib>

#include "backends/web/web_js.h"

namespace web {

namespace {
int length(std::string_view s) {
    return static_cast<int>(s.size());
}
}  // namespace

std::optional<std::string> WebByteStore::read(std::string_view name) const {
    if (!engine::is_plain_name(name)) return std::nullopt;
    int size = 0;
    char* data = cw_store_read(name.data(), length(name), &size);
    if (!data) return std::nullopt;
    // Built from the size, not up to a zero byte, so binary content survives; the copy has to be
    // made before the buffer is freed.
    std::string bytes(data, static_cast<std::size_t>(size));
    std::free(data);
    return bytes;
}

bool WebByteStore::exists(std::string_view name) const {
    if (!engine::is_plain_name(name)) return false;
    return cw_store_exists(name.data(), length(name)) != 0;
}

bool WebByteStore::write(std::string_view name, std::string_view bytes) {
    if (!engine::is_plain_name(name)) return false;
    return cw_store_write(name.data(), length(name), bytes.data(), length(bytes)) != 0;
}

bool WebByteStore::remove(std::string_view name) {
    if (!engine::is_plain_name(name)) return false;
    return cw_store_remove(name.data(), length(name)) != 0;
}

}  // namespace web
