#include "compose/russian_letters.h"

namespace compose {

std::optional<std::u32string> answer_letters(std::string_view utf8) {
    std::u32string out;
    // Every lowercase Cyrillic letter takes two bytes: D0 B0-BF (а-п), D1 80-8F (р-я), D1 91 (ё).
    for (std::size_t i = 0; i < utf8.size(); i += 2) {
        if (i + 1 >= utf8.size()) {
            return std::nullopt;
        }
        auto lead = static_cast<unsigned char>(utf8[i]);
        auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            out += static_cast<char32_t>(U'а' + (next - 0xB0));
        } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
            out += static_cast<char32_t>(U'р' + (next - 0x80));
        } else if (lead == 0xD1 && next == 0x91) {
            out += U'е';
        } else {
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace compose
