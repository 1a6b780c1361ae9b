/*
 * Reads stress out of dictionary text that writes the stressed vowel as a capital. The constructor
 * scans the whole text once, passes each run of Russian letters through read_accented_word, and
 * counts the results under their folded spelling. variants looks a word up in that map, while
 * variants_for_clue scans again, but only the entries of the clue's headwords.
 */
#include "tools/forms/accent_dictionary.h"

#include <algorithm>

#include "tools/check/gloss_dictionary.h"
#include "tools/check/utf8.h"
#include "tools/forms/learner_form.h"

namespace tools {
namespace {

bool is_upper_russian(char32_t c) {
    // Ё lies outside the range А to Я in Unicode and needs its own test.
    return (c >= U'А' && c <= U'Я') || c == U'Ё';
}

bool is_lower_russian(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'ё';
}

char32_t lower(char32_t c) {
    if (c == U'Ё') {
        return U'ё';
    }
    return is_upper_russian(c) ? c + (U'а' - U'А') : c;
}

// Calls f on every run of Russian letters in text.
template <typename F>
void for_each_russian_word(std::u32string_view text, F&& f) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_upper_russian(text[i]) && !is_lower_russian(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (is_upper_russian(text[end]) || is_lower_russian(text[end]))) {
            ++end;
        }
        f(text.substr(i, end - i));
        i = end;
    }
}

// Equality of variants ignores count, so a repeated writing is found here and its count added to
// the first one.
void add_variant(std::vector<AccentVariant>& list, const AccentVariant& v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it == list.end()) {
        list.push_back(v);
    } else {
        it->count += v.count;
    }
}

void sort_commonest_first(std::vector<AccentVariant>& list) {
    // A stable sort keeps equally common variants in the order the text first gave them.
    std::stable_sort(list.begin(), list.end(), [](const AccentVariant& a, const AccentVariant& b) {
        return a.count > b.count;
    });
}

}  // namespace

// The loop numbers the vowels from 0 and notes which are capitals; the rest then decides whether
// just one of them can be the stress. On false, out is left as it was.
bool read_accented_word(std::u32string_view token, AccentVariant& out) {
    std::u32string spelling;
    std::vector<int> upper_vowels;  // vowel numbers written in upper case
    bool upper_at_start = false;
    // A single capital letter does not count as an all-capital word, so "А" is still read as
    // stressed on vowel 0.
    bool all_upper = token.size() > 1;
    int vowel = 0;
    int yo_vowel = -1;
    int yo_count = 0;
    for (std::size_t i = 0; i < token.size(); ++i) {
        char32_t c = lower(token[i]);
        bool upper = is_upper_russian(token[i]);
        all_upper = all_upper && upper;
        spelling += c;
        if (!is_russian_vowel(c)) {
            continue;
        }
        if (c == U'ё') {
            yo_vowel = vowel;
            ++yo_count;
        }
        if (upper) {
            upper_vowels.push_back(vowel);
            upper_at_start = upper_at_start || i == 0;
        }
        ++vowel;
    }
    if (all_upper || vowel == 0 || yo_count > 1) {
        return false;
    }
    // A capital that starts a sentence or a name is not a stress when another
    // vowel carries one.
    if (upper_vowels.size() == 2 && upper_at_start && upper_vowels.front() == 0) {
        // In "ОкнО" the capitals are vowels 0 and 1; the first is dropped and 1 remains. A lone
        // capital at the start stays and is taken as the stress.
        upper_vowels.erase(upper_vowels.begin());
    }
    int stressed = -1;
    // ё carries the stress by itself, so "ещё" needs no capital and gives vowel 1. A capital on
    // another vowel contradicts that, and the word is rejected.
    if (yo_vowel >= 0) {
        if (!upper_vowels.empty() && upper_vowels != std::vector<int>{yo_vowel}) {
            return false;
        }
        stressed = yo_vowel;
    } else if (upper_vowels.size() == 1) {
        stressed = upper_vowels.front();
    } else if (upper_vowels.empty() && vowel == 1) {
        stressed = 0;
    } else {
        return false;
    }
    out = {std::move(spelling), stressed, 1};
    return true;
}

AccentDictionary::AccentDictionary(const std::string& index_path, const std::string& dict_dz_path)
    : file_(index_path, dict_dz_path) {
    for_each_russian_word(decode_utf8(file_.text()), [&](std::u32string_view token) {
        AccentVariant v;
        if (read_accented_word(token, v)) {
            // The key is folded but the variant keeps its ё, so one key can hold spellings with
            // and without it.
            add_variant(words_[fold_russian(v.spelling)], v);
        }
    });
    for (auto& [word, list] : words_) {
        sort_commonest_first(list);
    }
}

std::vector<AccentVariant> AccentDictionary::variants(std::u32string_view word) const {
    auto it = words_.find(fold_russian(word));
    return it == words_.end() ? std::vector<AccentVariant>{} : it->second;
}

std::vector<AccentVariant> AccentDictionary::variants_for_clue(std::u32string_view word,
                                                               std::string_view clue) const {
    // Counts here cover the headwords' entries alone, so they can be lower than those from
    // variants. The result is empty when the entries do not contain the word.
    std::u32string folded = fold_russian(word);
    std::vector<AccentVariant> found;
    for (const std::string& headword : clue_headwords(clue)) {
        for (std::string_view text : file_.entries(headword)) {
            for_each_russian_word(decode_utf8(text), [&](std::u32string_view token) {
                AccentVariant v;
                if (read_accented_word(token, v) && fold_russian(v.spelling) == folded) {
                    add_variant(found, v);
                }
            });
        }
    }
    sort_commonest_first(found);
    return found;
}

}  // namespace tools
