/*
 * Finds which vowel a marked Russian form stresses and rewrites the voice's phonemes to match.
 * Letters and phonemes are linked by position alone: marked_stress counts vowel letters from 0,
 * tokens() splits the phonemes so that vowels can be counted the same way, and restressed() joins
 * the two when both counts agree. The caller takes the letter count from vowel_letters and speaks
 * the plain text when no rewritten phonemes come back.
 */
#include "backends/speech/stress_phonemes.h"
#include "engine/utf8.h"

#include <array>
#include <vector>

namespace speech {

namespace {

// The combining acute accent (U+0301) in UTF-8; it follows the vowel it stresses.
constexpr std::string_view kStressMark = "\xcc\x81";

struct VowelLetter {
    std::string_view letter;
    std::string_view sound;
};
constexpr std::array<VowelLetter, 10> kVowels{{{"а", "a"},
                                               {"я", "a"},
                                               {"о", "o"},
                                               {"ё", "o"},
                                               {"е", "e"},
                                               {"э", "E"},
                                               {"и", "i"},
                                               {"ы", "y"},
                                               {"у", "u"},
                                               {"ю", "u"}}};

// The vowel letter at the start of s, if any (lower or upper case).
const VowelLetter* vowel_at(std::string_view s) {
    // In the same order as kVowels, since one index serves both tables.
    static constexpr std::array<std::string_view, 10> kUpper{"А", "Я", "О", "Ё", "Е",
                                                             "Э", "И", "Ы", "У", "Ю"};
    for (std::size_t i = 0; i < kVowels.size(); ++i) {
        if (s.starts_with(kVowels[i].letter) || s.starts_with(kUpper[i])) return &kVowels[i];
    }
    return nullptr;
}

bool is_vowel_symbol(char c) {
    return std::string_view("aAoOeEiIuUyYV@8").find(c) != std::string_view::npos;
}

// One phoneme of eSpeak's spelling: a vowel with its modifiers, a stress
// mark, or anything else (consonants, palatalisation, pauses).
struct Token {
    enum Kind { Vowel, Stress, Other } kind;
    std::string text;
};

// Splits "zam'ok" into z, a, m, ', o, k. Joined again, the texts give the input back, so whatever
// restressed() does not change passes through intact.
std::vector<Token> tokens(std::string_view p) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < p.size();) {
        char c = p[i];
        if (c == '\'' || c == ',') {
            out.push_back({Token::Stress, std::string(1, c)});
            ++i;
        } else if (is_vowel_symbol(c) && !(c == '@' && i + 1 < p.size() && p[i + 1] == '-')) {
            std::size_t j = i + 1;
            // Modifiers stay with their vowel, so that replacing the vowel removes them too.
            while (j < p.size() && (p[j] == '#' || (p[j] >= '0' && p[j] <= '9')))
                ++j;
            out.push_back({Token::Vowel, std::string(p.substr(i, j - i))});
            i = j;
        } else {
            // A schwa that only eases a cluster ("@-") is no vowel of the word.
            std::size_t n = c == '@' ? 2 : 1;
            out.push_back({Token::Other, std::string(p.substr(i, n))});
            i += n;
        }
    }
    return out;
}

// What an unstressed vowel sounds like, for the one that loses the stress.
std::string reduced(const std::string& vowel) {
    // Modifiers go with a replaced vowel ("o#" becomes "@"); vowels outside these cases keep
    // theirs.
    switch (vowel.empty() ? ' ' : vowel[0]) {
        case 'a':
        case 'A':
        case 'o':
        case 'O':
            return "@";
        case 'e':
        case 'E':
            return "I";
        default:
            return vowel;
    }
}

}  // namespace

int vowel_letters(std::string_view word) {
    int n = 0;
    for (std::size_t i = 0; i < word.size();
         i += utf8::sequence_length(static_cast<unsigned char>(word[i])))
        if (vowel_at(word.substr(i))) ++n;
    return n;
}

// For "замо́к" the vowels are а (0) and о (1), and the mark after о gives {1, "o"}. The first mark
// directly after a vowel wins, even over an earlier ё; without one, the first ё decides.
std::optional<MarkedStress> marked_stress(std::string_view form) {
    int vowel = -1;
    const VowelLetter* last = nullptr;
    std::optional<MarkedStress> yo;
    for (std::size_t i = 0; i < form.size();) {
        std::string_view rest = form.substr(i);
        if (rest.starts_with(kStressMark)) {
            if (last) return MarkedStress{vowel, std::string(last->sound)};
            i += kStressMark.size();
            continue;
        }
        // A consonant resets this to null, so a mark after it is skipped.
        last = vowel_at(rest);
        if (last) {
            ++vowel;
            if (last->letter == "ё" && !yo) yo = MarkedStress{vowel, std::string(last->sound)};
        }
        i += utf8::sequence_length(static_cast<unsigned char>(form[i]));
    }
    return yo;
}

// With "z'amok", stress on vowel 1 with sound "o", and 2 letters, vowel 0 loses the stress and
// becomes "@", and vowel 1 becomes "'o", giving "z@m'ok".
std::optional<std::string> restressed(std::string_view phonemes, const MarkedStress& stress,
                                      int letters) {
    std::vector<Token> t = tokens(phonemes);
    int vowels = 0;
    int stressed = -1;
    bool after_mark = false;
    for (const Token& k : t) {
        // A mark holds over consonants until the next vowel. A comma, the secondary stress, does
        // not count as the main one.
        if (k.kind == Token::Stress) after_mark = k.text == "'";
        if (k.kind != Token::Vowel) continue;
        if (after_mark) stressed = vowels;
        after_mark = false;
        ++vowels;
    }
    // With unequal counts a letter's index could point at the wrong phoneme, so nothing is moved.
    if (vowels != letters || stress.vowel < 0 || stress.vowel >= vowels) return std::nullopt;
    if (stressed == stress.vowel) return std::nullopt;
    std::string out;
    int v = 0;
    for (const Token& k : t) {
        // Old marks are all dropped, secondary ones included; the single new one is written right
        // before its vowel.
        if (k.kind == Token::Stress) continue;
        if (k.kind == Token::Vowel) {
            if (v == stress.vowel) {
                out += "'" + stress.sound;
            } else if (v == stressed) {
                out += reduced(k.text);
            } else {
                out += k.text;
            }
            ++v;
            continue;
        }
        out += k.text;
    }
    return out;
}

}  // namespace speech
