/*
 * Looks for a dictionary entry that links an English clue to its Russian answer. The clue is
 * lowered, stripped of bracketed remarks and split into alternatives, which become an ordered list
 * of headwords without repeats. Each headword's entries are then scanned for the answer as a whole
 * word, and the first headword that has it is the result. Answer and entry text go through the
 * same folding, so they can be compared directly.
 */
#include "tools/check/gloss_dictionary.h"

#include <algorithm>
#include <cctype>

#include "tools/check/utf8.h"

namespace tools {
namespace {

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which the bytes of UTF-8 text can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Takes off closing punctuation and quotes along with blanks. A piece made only of these becomes
// empty, and clue_headwords skips it.
std::string trim(std::string_view s) {
    const char* space = " \t.!?\"'";
    auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = s.find_last_not_of(space);
    return std::string(s.substr(first, last - first + 1));
}

// Round and square brackets share one depth counter, so nested remarks go as a whole. A closing
// bracket with nothing open is kept as text, while an opening one that is never closed drops the
// rest of the clue.
std::string without_parentheses(std::string_view s) {
    std::string out;
    int depth = 0;
    for (char c : s) {
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> split_alternatives(const std::string& s) {
    std::vector<std::string> pieces;
    std::string current;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool separator = c == ',' || c == ';' || c == '/';
        // The blanks on both sides are part of the match, so "order" is not split. Adding 3 here
        // and 1 in the loop header steps over all four characters: "cook or chef" gives "cook" and
        // "chef".
        if (!separator && s.compare(i, 4, " or ") == 0) {
            separator = true;
            i += 3;
        }
        if (separator) {
            pieces.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last piece has no separator after it. Empty pieces may be returned, and the caller drops
    // them.
    pieces.push_back(current);
    return pieces;
}

std::string strip_article(std::string s) {
    // The loop goes on after a match, so leads that follow each other in this order all come off:
    // "to the end" becomes "end". The text must already be trimmed and in lower case.
    for (std::string_view lead : {"to ", "a ", "an ", "the ", "one's "}) {
        if (s.rfind(lead, 0) == 0) {
            s = s.substr(lead.size());
        }
    }
    return s;
}

// The plain singular of an English plural, roughly: enough for a dictionary look-up.
std::vector<std::string> singulars(const std::string& w) {
    std::vector<std::string> out;
    auto ends = [&](std::string_view suffix) {
        // At least three letters must stand before the suffix, so "bus" is left alone. The rules
        // overlap: "berries" gives "berry", "berri" and "berrie", each a further form to look up.
        return w.size() > suffix.size() + 2 &&
               w.compare(w.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (ends("ies")) {
        out.push_back(w.substr(0, w.size() - 3) + "y");
    }
    if (ends("es")) {
        out.push_back(w.substr(0, w.size() - 2));
    }
    if (ends("s") && !ends("ss")) {
        out.push_back(w.substr(0, w.size() - 1));
    }
    return out;
}

// Lower case is enough because the entry is folded first. The hyphen keeps a compound as one
// token.
bool is_russian_letter(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'-';
}

}  // namespace

std::vector<std::string> clue_headwords(std::string_view clue) {
    std::vector<std::string> primary;
    std::vector<std::string> secondary;
    for (const std::string& piece : split_alternatives(without_parentheses(lower_ascii(clue)))) {
        std::string phrase = strip_article(trim(piece));
        if (phrase.empty()) {
            continue;
        }
        // Whole phrases and their singulars go into one list and single words into another, so
        // that every full alternative is tried before any part of one.
        primary.push_back(phrase);
        for (const std::string& s : singulars(phrase)) {
            primary.push_back(s);
        }
        auto space = phrase.find(' ');
        if (space != std::string::npos) {
            std::string first = phrase.substr(0, space);
            std::string last = phrase.substr(phrase.rfind(' ') + 1);
            // The last word comes before the first: "big red ball" yields "big red ball", then
            // "ball", then "big". Words in the middle are not tried.
            for (const std::string& w : {last, first}) {
                secondary.push_back(w);
                for (const std::string& s : singulars(w)) {
                    secondary.push_back(s);
                }
            }
        }
    }
    std::vector<std::string> out;
    for (const auto* list : {&primary, &secondary}) {
        for (const std::string& w : *list) {
            // Only the first occurrence is kept, which preserves the order of preference.
            if (!w.empty() && std::find(out.begin(), out.end(), w) == out.end()) {
                out.push_back(w);
            }
        }
    }
    return out;
}

GlossDictionary::GlossDictionary(const std::string& index_path, const std::string& dict_dz_path)
    : file_(index_path, dict_dz_path) {}

// The answer must already be folded, as confirming_headword does, since it is compared with folded
// text.
bool GlossDictionary::entry_mentions(const std::string& headword,
                                     const std::u32string& answer) const {
    for (std::string_view text : file_.entries(headword)) {
        std::u32string entry = fold_russian(decode_utf8(text));
        std::size_t i = 0;
        while (i < entry.size()) {
            if (!is_russian_letter(entry[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < entry.size() && is_russian_letter(entry[end])) {
                ++end;
            }
            std::u32string_view token(entry.data() + i, end - i);
            // Whole tokens are compared, so кот is not found inside который.
            if (token == answer) {
                return true;
            }
            // "мыть(ся)" offers both the plain and the reflexive verb.
            std::u32string_view rest(entry.data() + end, entry.size() - end);
            for (std::u32string_view tail : {U"(ся)", U"(сь)"}) {
                // substr(1, 2) takes the two letters between the parentheses, so мыть followed by
                // "(ся)" is also compared as мыться.
                if (rest.substr(0, tail.size()) == tail &&
                    std::u32string(token) + std::u32string(tail.substr(1, 2)) == answer) {
                    return true;
                }
            }
            // The token has at least one letter, so end lies beyond i and the scan moves forward.
            i = end;
        }
    }
    return false;
}

std::string GlossDictionary::confirming_headword(std::string_view clue,
                                                 std::string_view answer) const {
    std::u32string folded = fold_russian(decode_utf8(answer));
    for (const std::string& headword : clue_headwords(clue)) {
        if (entry_mentions(headword, folded)) {
            return headword;
        }
    }
    return {};
}

}  // namespace tools
