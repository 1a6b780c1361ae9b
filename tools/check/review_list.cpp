/*
 * Parses tab-separated answers and reasons into a ReviewList, recording bad entries and an
 * unreadable file as issues for the caller to report.
 */
#include "tools/check/review_list.h"

#include "tools/common/tab_separated.h"
#include "tools/common/text_file.h"

namespace tools {

ReviewList parse_review_list(const std::string& text, const std::string& list_name) {
    ReviewList list;
    for_each_content_line(text, [&](int line_number, const std::string& line) {
        auto tab = line.find('\t');
        // Without a tab, find gives npos, so the whole line is the answer.
        std::string answer = line.substr(0, tab);
        std::string reason = tab == std::string::npos ? "" : line.substr(tab + 1);
        std::string where = list_name + ":" + std::to_string(line_number);
        // An entry whose reason is missing or blank is left out, so contains() does not find it.
        if (reason.find_first_not_of(" \t") == std::string::npos) {
            list.problems.push_back(
                {0, Fault::ReviewList, where + ": " + answer + " has no reason"});
            return;
        }
        // emplace keeps the first reason; the repeat is only reported.
        if (!list.reasons.emplace(answer, reason).second) {
            list.problems.push_back(
                {0, Fault::ReviewList, where + ": " + answer + " is listed twice"});
        }
    });
    return list;
}

ReviewList read_review_list(const std::string& path) {
    auto text = try_read_text_file(path);
    if (!text) {
        ReviewList list;
        list.problems.push_back({0, Fault::ReviewList, "cannot read " + path});
        return list;
    }
    return parse_review_list(*text, path);
}

}  // namespace tools
