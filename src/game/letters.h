#pragma once

#include <string>
#include <vector>

namespace game {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> split_letters(const std::string& text);

// A capital Cyrillic letter in its lowercase form (Ё gives ё); any other
// character unchanged.
std::string lowercase_letter(const std::string& ch);

}  // namespace game
