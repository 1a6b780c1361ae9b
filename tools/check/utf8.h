#pragma once

#include <string>
#include <string_view>

namespace tools {

// Invalid bytes decode to U+FFFD, so they count as one letter outside the alphabet.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

// The 32 letters of the on-screen keyboard: а to я, without ё.
bool is_answer_letter(char32_t c);

// Lower case with ё folded to е, for comparing dictionary text with answers.
char32_t fold_russian(char32_t c);
std::u32string fold_russian(std::u32string_view text);

// First letter upper case, and all upper case (а-я only).
std::u32string capitalised(std::u32string_view word);
std::u32string upper_cased(std::u32string_view word);

}  // namespace tools
