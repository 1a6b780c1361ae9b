#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace compose {

// An answer's letters as the grid holds them: а to я, with ё read as е (the
// keyboard has no ё). None for text that is not lowercase Cyrillic UTF-8.
std::optional<std::u32string> answer_letters(std::string_view utf8);

}  // namespace compose
