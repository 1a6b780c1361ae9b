#pragma once

#include <optional>
#include <string>

namespace tools {

// A whole file's bytes, or nothing when it cannot be opened.
std::optional<std::string> try_read_text_file(const std::string& path);

// The same, throwing "cannot read PATH" when it cannot be opened.
std::string read_text_file(const std::string& path);

}  // namespace tools
