#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One integer or one text, kind kept.
using Value = std::variant<std::int64_t, std::string>;

// The per-user data folder. Files are addressed by plain names; a name with a
// path separator or a leading dot is refused, so nothing outside the folder
// is ever touched. Every write goes to a file beside the target and is then
// renamed over it, so a crash leaves the old content or the new, never a mix.
// Nothing here throws: a missing or unreadable file reads as nothing.
class Storage {
  public:
    explicit Storage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    bool file_exists(std::string_view name) const;
    void remove(std::string_view name);

    // Typed value files hold one line: {"format":1,"int":5} or
    // {"format":1,"text":"2020-1-1"}.
    std::optional<Value> read_value(std::string_view name) const;
    void write_value(std::string_view name, const Value& value);

    // Line files: entries each ended by LF. Reading returns every entry and,
    // after the last LF, whatever follows it, so a file the game wrote reads
    // back with one final empty entry, and an empty file as one empty entry.
    std::optional<std::vector<std::string>> read_lines(std::string_view name) const;
    void write_lines(std::string_view name, const std::vector<std::string>& entries);

    std::optional<std::string> read_bytes(std::string_view name) const;
    void write_bytes(std::string_view name, std::string_view bytes);

    static bool valid_name(std::string_view name);
    static std::optional<Value> parse_value(std::string_view bytes);
    static std::string format_value(const Value& value);
    static std::vector<std::string> split_entries(std::string_view bytes);

  private:
    std::filesystem::path folder_;
};

}  // namespace engine
