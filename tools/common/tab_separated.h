#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The fields of one line between its tabs; a line without tabs is one field.
std::vector<std::string> split_tabs(std::string_view line);

// Calls f(line_number, line) on each line of text that is neither blank nor
// a # comment, without a Windows line end; numbers count every line from 1.
template <typename F>
void for_each_content_line(const std::string& text, F&& f) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        f(number, line);
    }
}

// The same lines, split at their tabs: f(line_number, fields).
template <typename F>
void for_each_row(const std::string& text, F&& f) {
    for_each_content_line(
        text, [&](int number, const std::string& line) { f(number, split_tabs(line)); });
}

}  // namespace tools
