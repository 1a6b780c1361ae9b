/*
 * Converts between UTF-8 bytes and code points. Decoding moves on by a whole sequence, or by one
 * byte where that fails, so it ends on broken input too; encoding picks one to four bytes by the
 * value's size.
 */
#include "engine/utf8.h"

namespace utf8 {

std::u32string decode(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t n = sequence_length(byte);
        // A byte that cannot lead also has length 1, so it is told from ASCII by its value. The
        // length check keeps the loop below from reading past the end.
        bool ok = (byte < 0x80 || n > 1) && i + n <= text.size();
        // Bytes C3 A9: the mask leaves 3, and 3 << 6 | 0x29 gives U+00E9.
        char32_t c = n == 1 ? byte : n == 2 ? byte & 0x1F : n == 3 ? byte & 0x0F : byte & 0x07;
        for (std::size_t k = 1; ok && k < n; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // The next byte may start a character itself: C3 41 gives U+FFFD, then A.
            ++i;
            continue;
        }
        out.push_back(c);
        i += n;
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace utf8
