/*
 * Converts between a spelling, a vowel number and a marked learner form, and checks a finished
 * form against its answer. Text is handled as whole code points, because the stress mark is a
 * separate character after its vowel and Cyrillic letters take more than one byte in UTF-8. Vowels
 * are counted from 0 in both directions, so a number read from one form can be used to mark
 * another.
 */
#include "tools/forms/learner_form.h"

#include "game/letters.h"
#include "tools/check/utf8.h"

namespace tools {

bool is_russian_vowel(char32_t c) {
    return std::u32string_view(U"аеёиоуыэюя").find(c) != std::u32string_view::npos;
}

int vowel_count(std::u32string_view word) {
    int n = 0;
    for (char32_t c : word) {
        n += is_russian_vowel(c) ? 1 : 0;
    }
    return n;
}

std::u32string answer_of_form(std::u32string_view form) {
    std::u32string out;
    for (char32_t c : form) {
        if (c != kStressMark) {
            out += game::answer_letter(c);
        }
    }
    return out;
}

// For замок, index 0 puts the mark after а and index 1 after о. An index past the last vowel adds
// no mark and reports nothing.
std::u32string stressed_form(std::u32string_view spelling, int vowel_index) {
    std::u32string out;
    bool marked = vowel_count(spelling) > 1 && spelling.find(U'ё') == std::u32string_view::npos;
    int vowel = 0;
    for (char32_t c : spelling) {
        out += c;
        if (is_russian_vowel(c)) {
            if (marked && vowel == vowel_index) {
                out += kStressMark;
            }
            ++vowel;
        }
    }
    return out;
}

std::optional<int> stressed_vowel_of(std::u32string_view form) {
    int vowel = 0;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (!is_russian_vowel(form[i])) {
            continue;
        }
        if (form[i] == U'ё' || (i + 1 < form.size() && form[i + 1] == kStressMark)) {
            return vowel;
        }
        ++vowel;
    }
    // With a single vowel there is no choice, so it counts as stressed without a mark. Several
    // unmarked vowels, or none, give no answer.
    if (vowel == 1) {
        return 0;
    }
    return std::nullopt;
}

std::optional<std::string> form_fault(std::string_view form_text, std::string_view answer) {
    std::u32string form = decode_utf8(form_text);
    if (form.empty()) {
        return "no learner form";
    }
    // Dropping the marks and ё must lead back to the answer, so a changed, extra or lost letter is
    // caught before the marks are judged.
    if (encode_utf8(answer_of_form(form)) != answer) {
        return "gives back " + encode_utf8(answer_of_form(form)) + ", not the answer";
    }
    int marks = 0;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i] != kStressMark) {
            continue;
        }
        ++marks;
        // The i == 0 test comes first, so form[i - 1] is never read before the start. A second
        // mark on the same vowel also ends here, as it follows a mark.
        if (i == 0 || !is_russian_vowel(form[i - 1])) {
            return "a stress mark that is not on a vowel";
        }
        if (form[i - 1] == U'ё') {
            return "a stress mark on ё, which is always stressed";
        }
    }
    int vowels = vowel_count(form);
    bool yo = form.find(U'ё') != std::u32string::npos;
    if (marks > 1) {
        return "more than one stress mark";
    }
    if (marks == 1 && vowels == 1) {
        return "a stress mark on a word of one syllable";
    }
    if (marks == 1 && yo) {
        return "a stress mark beside ё, which is always stressed";
    }
    // Words with no vowel at all pass, as do those with one.
    if (marks == 0 && vowels > 1 && !yo) {
        return "no stress mark on a word of several syllables";
    }
    return std::nullopt;
}

}  // namespace tools
