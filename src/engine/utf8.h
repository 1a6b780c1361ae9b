#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 as the game walks it: texts are split into characters for letters,
// glyph counts and measuring, and decoded only by the catalogue's tools.
namespace utf8 {

// The bytes of the character that starts with this byte; 1 for a byte that
// cannot start one, so that a walk over broken text still moves on.
constexpr std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The character of `text` that starts at byte `at` (cut short at the end).
inline std::string_view char_at(std::string_view text, std::size_t at) {
    std::size_t n = sequence_length(static_cast<unsigned char>(text[at]));
    return text.substr(at, n);
}

// Calls f with each character of text in turn.
template <class F>
void for_each_char(std::string_view text, F&& f) {
    for (std::size_t at = 0; at < text.size();) {
        std::string_view c = char_at(text, at);
        f(c);
        at += c.size();
    }
}

inline std::size_t char_count(std::string_view text) {
    std::size_t n = 0;
    for_each_char(text, [&](std::string_view) { ++n; });
    return n;
}

// Invalid bytes decode to U+FFFD, one for each.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

}  // namespace utf8
