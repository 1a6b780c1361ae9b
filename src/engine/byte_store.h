#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a backend keeps whole files by plain name: a folder on a desktop,
// the browser's storage on the web, memory in tests. It knows nothing of what
// the files hold; Storage keeps the rules of their content.
class ByteStore {
  public:
    virtual ~ByteStore() = default;
    // Nothing when the file is missing or cannot be read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    virtual bool exists(std::string_view name) const = 0;
    // Replaces the whole file, atomically and durably: after a crash the file
    // holds the old bytes or the new, never a mix. False when nothing was
    // written, so that no caller takes a failed write for done.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    // True when the file is gone, including when it never was there.
    virtual bool remove(std::string_view name) = 0;
};

// A plain file name: letters, digits, '_', '-' and '.', not starting with a
// dot, at most 128 bytes. Nothing else ever reaches a store, so a name can
// neither leave its folder nor clash with a store's own temporary files.
bool is_plain_name(std::string_view name);

}  // namespace engine
