#include "tools/check/review_list.h"

#include <fstream>
#include <sstream>

namespace tools {

ReviewList parse_review_list(const std::string& text, const std::string& list_name) {
    ReviewList list;
    std::istringstream in(text);
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        auto tab = line.find('\t');
        std::string answer = line.substr(0, tab);
        std::string reason = tab == std::string::npos ? "" : line.substr(tab + 1);
        std::string where = list_name + ":" + std::to_string(line_number);
        if (reason.find_first_not_of(" \t") == std::string::npos) {
            list.problems.push_back(
                {0, Fault::ReviewList, where + ": " + answer + " has no reason"});
            continue;
        }
        if (!list.reasons.emplace(answer, reason).second) {
            list.problems.push_back(
                {0, Fault::ReviewList, where + ": " + answer + " is listed twice"});
        }
    }
    return list;
}

ReviewList read_review_list(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        ReviewList list;
        list.problems.push_back({0, Fault::ReviewList, "cannot read " + path});
        return list;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_review_list(text.str(), path);
}

}  // namespace tools
