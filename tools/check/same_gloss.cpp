/*
 * Finds pairs of answers in one puzzle that a solver could swap because their clues fit both.
 * check_same_glosses reduces the definition to a grid, pairs words with clues and compares answers
 * of equal length through near_gloss. That function breaks both clues into senses, each a gloss
 * with an optional bracketed note, and looks first for an equal gloss, then for one that narrows
 * the other. An empty result means no match, which is unambiguous because clue_senses drops senses
 * with an empty gloss.
 */
#include "tools/check/same_gloss.h"

#include <algorithm>
#include <cctype>

#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"

namespace tools {
namespace {

// Lower case, one space between words, none at the ends.
std::string tidy(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            // Leading blanks are dropped and runs become one space, so at most one trailing space
            // is left for the pop below.
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

// Text outside brackets becomes the gloss, text inside the note: "to run (fast)" gives "run" and
// "fast". The brackets are dropped, and two bracketed notes are joined with a space.
ClueSense sense_of(std::string_view part) {
    std::string gloss;
    std::string note;
    int depth = 0;
    for (char c : part) {
        if (c == '(') {
            if (depth++ == 0 && !note.empty()) {
                note += ' ';
            }
        } else if (c == ')') {
            depth = std::max(0, depth - 1);
        } else {
            (depth == 0 ? gloss : note) += c;
        }
    }
    gloss = tidy(gloss);
    // Takes off one leading word at most, hence the break: "to the end" becomes "the end".
    for (std::string_view lead : {"to ", "a ", "an ", "the "}) {
        if (gloss.starts_with(lead)) {
            gloss = tidy(gloss.substr(lead.size()));
            break;
        }
    }
    while (!gloss.empty() && (gloss.back() == '!' || gloss.back() == '.')) {
        gloss.pop_back();
    }
    // Removing the marks can uncover a space, as in "stop !", so the gloss is tidied once more.
    return {tidy(gloss), tidy(note)};
}

}  // namespace

std::vector<ClueSense> clue_senses(std::string_view clue) {
    std::vector<ClueSense> senses;
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the end with a made-up ';', so that the last sense is closed like the
    // ones before it.
    for (std::size_t i = 0; i <= clue.size(); ++i) {
        char c = i < clue.size() ? clue[i] : ';';
        depth += c == '(' ? 1 : c == ')' && depth > 0 ? -1 : 0;
        // Separators inside brackets do not split: "bag (for food, drink); sack" gives two senses,
        // not three.
        if ((c == ';' || c == ',') && depth == 0) {
            ClueSense s = sense_of(clue.substr(start, i - start));
            if (!s.gloss.empty()) {
                senses.push_back(std::move(s));
            }
            start = i + 1;
        }
    }
    return senses;
}

std::string shared_gloss(std::string_view a, std::string_view b) {
    for (const ClueSense& x : clue_senses(a)) {
        for (const ClueSense& y : clue_senses(b)) {
            // Notes set senses apart only if both have one: "bank (river)" matches "bank" but not
            // "bank (money)".
            if (x.gloss == y.gloss && (x.note.empty() || y.note.empty() || x.note == y.note)) {
                return x.gloss;
            }
        }
    }
    return {};
}

// Returns the equal gloss or else the longer, narrower phrase, so the message shows the reading
// that fits both answers.
std::string near_gloss(std::string_view a, std::string_view b) {
    std::string same = shared_gloss(a, b);
    if (!same.empty()) {
        return same;
    }
    auto notes_agree = [](const ClueSense& x, const ClueSense& y) {
        return x.note.empty() || y.note.empty() || x.note == y.note;
    };
    // "shopping bag" is a kind of "bag": a solver given the bare noun may
    // type the answer of the narrower phrase, and the clue backs him. Only
    // short noun phrases narrow: "it carries people up to their floor" is a
    // description, not a kind of floor.
    auto narrows = [&](const ClueSense& phrase, const ClueSense& word) {
        // The last space splits the head noun from its modifiers; the other gloss must be that one
        // word alone.
        auto space = phrase.gloss.rfind(' ');
        if (space == std::string::npos || word.gloss.find(' ') != std::string::npos ||
            phrase.gloss.substr(space + 1) != word.gloss || !notes_agree(phrase, word)) {
            return false;
        }
        std::string_view modifiers = std::string_view(phrase.gloss).substr(0, space);
        // One space means two modifiers, the most allowed: "red shopping bag" narrows "bag", "big
        // red shopping bag" does not.
        if (std::count(modifiers.begin(), modifiers.end(), ' ') > 1) {
            return false;
        }
        for (std::string_view small : {"to", "of", "for", "with", "the", "a", "an", "their", "his",
                                       "her", "its", "up", "on", "in", "at", "by"}) {
            // Compares whole words, so "cup of tea" is refused for its "of". For the last word,
            // min turns npos into the end of the text, and at then steps past it to finish the
            // loop.
            for (std::size_t at = 0; at <= modifiers.size();) {
                std::size_t end = std::min(modifiers.find(' ', at), modifiers.size());
                if (modifiers.substr(at, end - at) == small) {
                    return false;
                }
                at = end + 1;
            }
        }
        return true;
    };
    for (const ClueSense& x : clue_senses(a)) {
        for (const ClueSense& y : clue_senses(b)) {
            if (narrows(x, y)) {
                return x.gloss;
            }
            if (narrows(y, x)) {
                return y.gloss;
            }
        }
    }
    return {};
}

std::vector<Issue> check_same_glosses(const game::PuzzleDefinition& d) {
    std::vector<Issue> issues;
    std::vector<Issue> ignored;  // the grid rules report an unreadable grid
    auto grid = grid_of(d, ignored);
    if (!grid) {
        return issues;
    }
    std::vector<std::pair<std::u32string, std::string>> clued;
    auto collect = [&](const std::vector<GridWord>& words, const std::vector<std::string>& clues) {
        // Stops at the shorter list, so a word without a clue, or a clue without a word, is not
        // compared.
        for (std::size_t i = 0; i < words.size() && i < clues.size(); ++i) {
            clued.emplace_back(words[i].answer, clues[i]);
        }
    };
    collect(grid->across, d.accross_clue_list);
    collect(grid->down, d.down_clue_list);
    for (std::size_t i = 0; i < clued.size(); ++i) {
        // Starting at i + 1 takes each pair once, and across and down words are compared with each
        // other too.
        for (std::size_t j = i + 1; j < clued.size(); ++j) {
            // Only answers of equal length can be typed in each other's place. The sizes count
            // letters, not bytes, as the answers are u32string.
            if (clued[i].first.size() != clued[j].first.size()) {
                continue;
            }
            std::string gloss = near_gloss(clued[i].second, clued[j].second);
            if (!gloss.empty()) {
                issues.push_back({d.puzzle_number, Fault::SameGloss,
                                  encode_utf8(clued[i].first) + " and " +
                                      encode_utf8(clued[j].first) + " both fit \"" + gloss + "\""});
            }
        }
    }
    return issues;
}

}  // namespace tools
