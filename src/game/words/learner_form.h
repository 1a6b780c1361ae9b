#pragma once

#include <string>
#include <string_view>

namespace game {

// The combining acute accent (U+0301) that marks a stressed vowel.
inline constexpr std::string_view STRESS_MARK = "\xcc\x81";

// The answer that a learner's form stands for: stress marks dropped and ё
// read as е, as the keyboard types it.
std::string plain_form(std::string_view form);

// What to show for an answer: its learner form when that form stands for
// the answer, and the bare answer otherwise, so that a bad entry in the data
// can never show the learner a different word.
std::string shown_form(const std::string& answer, std::string_view form);

}  // namespace game
