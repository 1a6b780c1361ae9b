/*
 * Converts between UTF-8 and code points and changes the case of Russian letters one code point at
 * a time. The string versions apply the single-character ones, so the length in letters stays the
 * same.
 */
#include "tools/check/utf8.h"

#include "engine/utf8.h"
#include "game/letters.h"

namespace tools {
namespace {

// Capitals sit 0x20 below а to я; ё lies outside that range and comes back unchanged.
char32_t upper(char32_t c) {
    return (c >= U'а' && c <= U'я') ? c - 0x20 : c;
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    return utf8::decode(text);
}

std::string encode_utf8(std::u32string_view text) {
    return utf8::encode(text);
}

bool is_answer_letter(char32_t c) {
    return c >= U'а' && c <= U'я';
}

char32_t fold_russian(char32_t c) {
    // Ё is outside А to Я, so it needs its own step to be lower case before answer_letter sees it.
    if (c == U'Ё') {
        c = U'ё';
    } else if (c >= U'А' && c <= U'Я') {
        c += 0x20;
    }
    c = game::answer_letter(c);
    // Latin capitals are lowered too, so mixed text compares without regard to case.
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
