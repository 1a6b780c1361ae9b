#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/byte_store.h"

namespace engine {

// One integer or one text, kind kept.
using Value = std::variant<std::int64_t, std::string>;

// The game's files and their rules, over whatever store the backend has.
// Files are addressed by plain names; any other name is refused, so nothing
// outside the store is ever touched. Nothing here throws: a missing or
// unreadable file reads as nothing, and every change tells whether it was
// made.
class Storage {
  public:
    explicit Storage(ByteStore& store) : store_(store) {}

    ByteStore& store() const { return store_; }
    bool file_exists(std::string_view name) const;
    // True when the file is gone (or never was there).
    bool remove(std::string_view name);

    // Typed value files hold one line: {"format":1,"int":5} or
    // {"format":1,"text":"2020-1-1"}.
    std::optional<Value> read_value(std::string_view name) const;
    bool write_value(std::string_view name, const Value& value);

    // Line files: entries each ended by LF. Reading returns every entry and,
    // after the last LF, whatever follows it, so a file the game wrote reads
    // back with one final empty entry, and an empty file as one empty entry.
    std::optional<std::vector<std::string>> read_lines(std::string_view name) const;
    bool write_lines(std::string_view name, const std::vector<std::string>& entries);

    std::optional<std::string> read_bytes(std::string_view name) const;
    bool write_bytes(std::string_view name, std::string_view bytes);

    static bool valid_name(std::string_view name) { return is_plain_name(name); }
    static std::optional<Value> parse_value(std::string_view bytes);
    static std::string format_value(const Value& value);
    static std::string join_entries(const std::vector<std::string>& entries);
    static std::vector<std::string> split_entries(std::string_view bytes);

  private:
    ByteStore& store_;
};

}  // namespace engine
