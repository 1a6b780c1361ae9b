#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// How a learner reads an answer: ё where it belongs, and U+0301 right after
// the stressed vowel. One-syllable words carry no mark, and neither does a
// word with ё, whose ё is always the stressed vowel.
inline constexpr char32_t kStressMark = U'\u0301';

bool is_russian_vowel(char32_t c);  // lower case, ё included
int vowel_count(std::u32string_view word);

// The answer a form stands for: marks dropped, ё typed as е.
std::u32string answer_of_form(std::u32string_view form);

// The form of spelling (lower case, ё where it belongs) with stress on its
// vowel number vowel_index (from 0). The mark is left out where none is due.
std::u32string stressed_form(std::u32string_view spelling, int vowel_index);

// The stressed vowel's number (from 0), if the form says which it is.
std::optional<int> stressed_vowel_of(std::u32string_view form);

// What is wrong with form as the learner form of answer, or nothing.
std::optional<std::string> form_fault(std::string_view form, std::string_view answer);

}  // namespace tools
