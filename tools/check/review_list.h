#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/check/issue.h"

namespace tools {

// A reviewed list of answers, each with the reason a person gave for it:
// tab-separated "answer<TAB>reason" lines; blank lines and # comments ignored.
struct ReviewList {
    std::map<std::string, std::string> reasons;
    std::vector<Issue> problems;  // entries without a reason, repeated entries

    bool contains(const std::string& answer) const { return reasons.contains(answer); }
};

ReviewList parse_review_list(const std::string& text, const std::string& list_name);
ReviewList read_review_list(const std::string& path);

}  // namespace tools
