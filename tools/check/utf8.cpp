#include "tools/check/utf8.h"

#include "game/letters.h"

namespace tools {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t upper(char32_t c) {
    return (c >= U'а' && c <= U'я') ? c - 0x20 : c;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = -1;
        char32_t c = 0;
        if (byte < 0x80) {
            extra = 0;
            c = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            extra = 1;
            c = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            extra = 2;
            c = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            extra = 3;
            c = byte & 0x07;
        }
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

std::string encode_utf8(std::u32string_view text) {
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

bool is_answer_letter(char32_t c) {
    return c >= U'а' && c <= U'я';
}

char32_t fold_russian(char32_t c) {
    if (c == U'Ё') {
        c = U'ё';
    } else if (c >= U'А' && c <= U'Я') {
        c += 0x20;
    }
    c = game::answer_letter(c);
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    return c;
}

std::u32string fold_russian(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) {
        c = fold_russian(c);
    }
    return out;
}

std::u32string capitalised(std::u32string_view word) {
    std::u32string out(word);
    if (!out.empty()) {
        out[0] = upper(out[0]);
    }
    return out;
}

std::u32string upper_cased(std::u32string_view word) {
    std::u32string out(word);
    for (char32_t& c : out) {
        c = upper(c);
    }
    return out;
}

}  // namespace tools
