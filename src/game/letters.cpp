/*
 * Splits UTF-8 text into characters and lowercases Cyrillic capitals by arithmetic on their two
 * bytes.
 */
#include "game/letters.h"

#include "engine/utf8.h"

namespace game {

std::vector<std::string> split_letters(const std::string& text) {
    std::vector<std::string> out;
    utf8::for_each_char(text, [&](std::string_view c) { out.emplace_back(c); });
    return out;
}

std::string lowercase_letter(const std::string& ch) {
    if (ch.size() != 2) return ch;
    auto a = static_cast<unsigned char>(ch[0]);
    auto b = static_cast<unsigned char>(ch[1]);
    if (a == 0xD0 && b >= 0x90 && b <= 0x9F) return {char(0xD0), char(b + 0x20)};  // А..П
    // Lowercase letters move to lead byte D1 after п, so Р (D0 A0) becomes р (D1 80).
    if (a == 0xD0 && b >= 0xA0 && b <= 0xAF) return {char(0xD1), char(b - 0x20)};  // Р..Я
    if (a == 0xD0 && b == 0x81) return "ё";
    return ch;
}

}  // namespace game
