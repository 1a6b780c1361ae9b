#include "game/letters.h"

namespace game {

std::vector<std::string> split_letters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 1;
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string lowercase_letter(const std::string& ch) {
    if (ch.size() != 2) return ch;
    auto a = static_cast<unsigned char>(ch[0]);
    auto b = static_cast<unsigned char>(ch[1]);
    if (a == 0xD0 && b >= 0x90 && b <= 0x9F) return {char(0xD0), char(b + 0x20)};  // А..П
    if (a == 0xD0 && b >= 0xA0 && b <= 0xAF) return {char(0xD1), char(b - 0x20)};  // Р..Я
    if (a == 0xD0 && b == 0x81) return "ё";
    return ch;
}

}  // namespace game
