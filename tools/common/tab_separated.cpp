/*
 * Cuts a line at each tab and keeps empty fields, so an empty line gives one empty field.
 */
#include "tools/common/tab_separated.h"

namespace tools {

std::vector<std::string> split_tabs(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        // Without another tab the count is too large, and substr stops at the end.
        fields.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

}  // namespace tools
