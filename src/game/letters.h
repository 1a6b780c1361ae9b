#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> split_letters(const std::string& text);

// A capital Cyrillic letter in its lowercase form (Ё gives ё); any other
// character unchanged.
std::string lowercase_letter(const std::string& ch);

// Answers have no ё: the keyboard has no key for it, so wherever a lowercase
// letter meets an answer, ё counts as е. Header-only, for the tools as well.
constexpr char32_t answer_letter(char32_t lower) {
    return lower == U'ё' ? U'е' : lower;
}
inline std::string answer_letter(std::string_view lower) {
    return lower == "ё" ? std::string("е") : std::string(lower);
}

}  // namespace game
