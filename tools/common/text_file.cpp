/*
 * Reads a whole file into a string; one function reports a failed open by returning nothing, and
 * the other builds on it and throws.
 */
#include "tools/common/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

std::optional<std::string> try_read_text_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string read_text_file(const std::string& path) {
    auto text = try_read_text_file(path);
    if (!text) {
        throw std::runtime_error("cannot read " + path);
    }
    return *text;
}

}  // namespace tools
