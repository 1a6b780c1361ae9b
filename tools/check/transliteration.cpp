/*
 * Finds a clue word that is nearly the answer spelled in Latin letters. The answer is
 * transliterated letter by letter, then both it and each clue word of four or more letters pass
 * through sound_form and are compared by edit distance. Both sides need the same folding, or
 * predictable spelling differences would count as edits.
 */
#include "tools/check/transliteration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace tools {
namespace {

// а to я in order.
constexpr std::array<const char*, 32> kLatin = {
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

// Levenshtein distance with one row: after pass i, row[j] is the cost of turning the first i bytes
// of a into the first j of b. above saves the old row[j], which the next column needs as its
// diagonal.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not itself replaced again.
    for (std::size_t at = s.find(from); at != std::string::npos;
         at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// English and transliterated spellings of one word differ in predictable ways
// (taxi/taksi, coffee/kofe, telephone/telefon); fold them to one form.
std::string sound_form(std::string s) {
    // Order matters: "ph" and "th" must be folded before "h" is dropped, or "telephone" would keep
    // its p.
    for (auto [from, to] : {std::pair{"ph", "f"},
                            {"th", "t"},
                            {"x", "ks"},
                            {"c", "k"},
                            {"q", "k"},
                            {"w", "v"},
                            {"y", "i"},
                            {"h", ""}}) {
        s = replace_all(s, from, to);
    }
    // Doubled letters collapse last, once the folds have made neighbours equal: "coffee" becomes
    // "koffee", then "kofe".
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

}  // namespace

std::string latin_spelling(std::u32string_view answer) {
    std::string out;
    for (char32_t c : answer) {
        // Characters outside а to я, ё and capitals included, add nothing to the spelling.
        if (c >= U'а' && c <= U'я') {
            out += kLatin[static_cast<std::size_t>(c - U'а')];
        }
    }
    return out;
}

std::string word_spelling_out(std::string_view clue, std::u32string_view answer) {
    std::string latin = sound_form(latin_spelling(answer));
    if (latin.size() < 4) {
        return {};  // short words match too much by chance
    }
    std::string word;
    auto close = [&]() {
        if (word.size() < 4) {
            return false;
        }
        std::string sound = sound_form(word);
        // Within a quarter of the letters: "banana"/"banan", "tomato"/"tomat".
        return edit_distance(sound, latin) * 4 <= std::max(sound.size(), latin.size());
    };
    for (std::size_t i = 0; i <= clue.size(); ++i) {
        // A space imagined after the end closes the clue's last word.
        char c = i < clue.size() ? clue[i] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            continue;
        }
        if (close()) {
            return word;
        }
        word.clear();
    }
    return {};
}

}  // namespace tools
