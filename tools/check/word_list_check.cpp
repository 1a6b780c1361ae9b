/*
 * Checks the vocabulary lists against the puzzles that will draw on them and gathers each broken
 * rule as an issue instead of stopping at the first. The themes table is read first, because it
 * yields the themes allowed at each difficulty and the grid sizes of each theme. Each list row is
 * then checked alone and kept, and the kept rows are compared in pairs for shared glosses and
 * counted against the grids. Malformed rows are reported by rows_of and go no further.
 */
#include "tools/check/word_list_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "game/puzzle_numbers.h"
#include "tools/check/russian_dictionary.h"
#include "tools/check/same_gloss.h"
#include "tools/check/utf8.h"
#include "tools/common/tab_separated.h"
#include "tools/common/text_file.h"
#include "tools/compose/word_list.h"

namespace tools {
namespace {

constexpr std::string_view kBroadTheme = "Everyday words";
constexpr std::size_t kMaxClue = 48;  // wider than this wraps badly on a phone

// About how many answers one puzzle of each size holds.
int words_per_grid(const std::string& size) {
    // A size missing from this table gives 0, which check_word_lists uses to reject it.
    static const std::map<std::string, int> counts = {{"5x5", 6},    {"7x7", 9},    {"7x8", 12},
                                                      {"8x8", 18},   {"9x9", 12},   {"10x10", 14},
                                                      {"11x11", 15}, {"12x12", 17}, {"13x13", 19}};
    auto it = counts.find(size);
    return it == counts.end() ? 0 : it->second;
}

// The longer side, so "7x8" gives 8. std::stoi throws on a side that is not a number, so only
// sizes already found in words_per_grid should come here.
int width_of(const std::string& size) {
    auto x = size.find('x');
    return std::max(std::stoi(size.substr(0, x)), std::stoi(size.substr(x + 1)));
}

// Rows of a TSV with this header, or a problem for each malformed row.
std::vector<std::pair<int, std::vector<std::string>>> rows_of(const std::string& text,
                                                              const std::string& name,
                                                              const std::string& header,
                                                              std::vector<Issue>& issues) {
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (n == 1) {
            // A wrong header gives one issue and no rows, since the columns could not be trusted
            // to mean what the caller expects.
            if (line != header) {
                issues.push_back({0, Fault::WordList, name + ": the header must be " + header});
                return rows;
            }
            continue;
        }
        auto fields = split_tabs(line);
        std::size_t wanted = split_tabs(header).size();
        // An empty field, or one with a space at either end, makes the row malformed just as a
        // wrong field count does.
        bool bad = fields.size() != wanted;
        for (const std::string& f : fields) {
            bad = bad || f.empty() || f.front() == ' ' || f.back() == ' ';
        }
        if (bad) {
            issues.push_back(
                {0, Fault::WordList, name + ":" + std::to_string(n) + ": malformed row " + line});
            continue;
        }
        // The line number travels with the fields so that later messages can point at the row.
        rows.emplace_back(n, std::move(fields));
    }
    return rows;
}

// hunspell derives adverbs in -о from their adjectives (быстро from быстрый)
// and has no entry of their own; one passes when its adjective is a lemma and
// the clue reads as an adverb, so that a stray neuter form ("red") still fails.
bool is_adverb(const std::string& answer, const std::string& clue, const RussianDictionary& ru) {
    static const std::set<std::string> heads = {
        "often", "soon", "late", "early", "far",      "near",  "straight", "well",
        "badly", "fast", "hard", "again", "together", "aloud", "very",     "almost"};
    // The clue's first word; a clue without any of these separators is taken whole.
    std::string head = clue.substr(0, clue.find_first_of(" ;,("));
    bool adverb_clue = (head.size() > 2 && head.ends_with("ly")) || heads.contains(head) ||
                       clue.starts_with("with ") || clue.starts_with("to the ") ||
                       clue.starts_with("at ") || clue.starts_with("for ");
    std::u32string letters = decode_utf8(answer);
    if (!adverb_clue || letters.empty() || letters.back() != U'о') {
        return false;
    }
    // The last letter is cut from the decoded text because о takes two bytes in UTF-8. For быстро
    // the stem is быстр, and the first ending tried gives быстрый.
    std::string stem = encode_utf8(letters.substr(0, letters.size() - 1));
    for (const char* ending : {"ый", "ий", "ой"}) {
        if (ru.judge(stem + ending).spelling == Spelling::Lemma) {
            return true;
        }
    }
    return false;
}

bool has_cyrillic(const std::string& text) {
    for (char32_t c : decode_utf8(text)) {
        // The Unicode Cyrillic block, which is wider than the answer alphabet and includes ё and
        // the capitals.
        if (c >= 0x400 && c <= 0x4ff) {
            return true;
        }
    }
    return false;
}

// A list row with the prefix for its messages and its length in letters, not in UTF-8 bytes.
struct Row {
    std::string where;
    WordEntry entry;
    std::size_t length = 0;
};

}  // namespace

WordListReport check_word_lists(const WordListInputs& in) {
    WordListReport report;
    auto& issues = report.issues;
    auto fail = [&](const std::string& message) {
        issues.push_back({0, Fault::WordList, message});
    };

    std::map<std::string, std::set<std::string>> themes;  // difficulty -> themes
    // Keyed by difficulty and theme, with one size for each puzzle, so a size may repeat and each
    // repeat adds to the words needed.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> grids;
    std::set<std::string> puzzles;
    for (const char* d : {"easy", "normal", "hard"}) {
        // The broad theme is allowed at every difficulty even when themes.tsv gives it no puzzle
        // there.
        themes[d].insert(std::string(kBroadTheme));
    }
    for (const auto& [n, f] :
         rows_of(in.themes_text, "themes.tsv", "puzzle\ttheme\tsize", issues)) {
        std::string where = "themes.tsv:" + std::to_string(n);
        // Text that std::stoi rejects leaves the number at 0, and is_puzzle_number then decides.
        int number = 0;
        try {
            number = std::stoi(f[0]);
        } catch (const std::exception&) {
        }
        if (!game::is_puzzle_number(number)) {
            fail(where + ": bad puzzle number " + f[0]);
            continue;
        }
        // A repeated puzzle is reported, but its theme and size are still recorded below.
        if (!puzzles.insert(f[0]).second) {
            fail(where + ": puzzle " + f[0] + " listed twice");
        }
        if (words_per_grid(f[2]) == 0) {
            fail(where + ": bad size " + f[2]);
            continue;
        }
        // band_of is dereferenced unchecked, so this must stay after the is_puzzle_number test.
        std::string difficulty(game::difficulty_folder(*game::band_of(number)));
        themes[difficulty].insert(f[1]);
        grids[{difficulty, f[1]}].push_back(f[2]);
    }
    // Counts distinct numbers, including those whose size was rejected, because they were inserted
    // before the size test.
    if (puzzles.size() != 90) {
        fail("themes.tsv: " + std::to_string(puzzles.size()) + " puzzles, expected 90");
    }

    // Answers of all the lists together, each with the place of its first use, so an answer may
    // not appear in two difficulties either.
    std::map<std::string, std::string> seen;
    std::vector<Row> rows;
    for (const WordListInputs::List& list : in.lists) {
        std::string name = list.difficulty + ".tsv";
        for (auto& [n, f] : rows_of(list.text, name, "answer\tclue\tlevel\ttheme\tcefr", issues)) {
            Row row{
                name + ":" + std::to_string(n) + ": " + f[0], {f[0], f[1], f[2], f[3], f[4]}, 0};
            const WordEntry& e = row.entry;
            std::u32string letters = decode_utf8(e.answer);
            row.length = letters.size();
            if (!std::all_of(letters.begin(), letters.end(), is_answer_letter)) {
                fail(row.where + ": letters outside the 32-key keyboard");
            }
            if (letters.size() < 2 || letters.size() > 12) {
                fail(row.where + ": length " + std::to_string(letters.size()) + " outside 2..12");
            }
            if (e.level != list.difficulty) {
                fail(row.where + ": level " + e.level + " in " + name);
            }
            // Relies on themes.tsv having been read already; a theme used only at another
            // difficulty does not count.
            if (!themes[list.difficulty].contains(e.theme)) {
                fail(row.where + ": theme \"" + e.theme + "\" has no " + list.difficulty +
                     " puzzle");
            }
            if (cefr_rank(e.cefr) < 0) {
                fail(row.where + ": CEFR level \"" + e.cefr + "\" is not one of A1 A2 B1 B2 C1");
            }
            // emplace leaves an existing entry alone, so a third use also points to the first.
            if (auto [it, fresh] = seen.emplace(e.answer, row.where); !fresh) {
                fail(row.where + ": already used at " + it->second);
            }
            // The null test comes first, as is_adverb needs the dictionary too; it is asked only
            // when the answer itself is not a lemma.
            if (in.russian != nullptr && in.russian->judge(e.answer).spelling != Spelling::Lemma &&
                !is_adverb(e.answer, e.clue, *in.russian)) {
                fail(row.where + ": not a dictionary lemma");
            }
            if (decode_utf8(e.clue).size() > kMaxClue) {
                fail(row.where + ": clue longer than " + std::to_string(kMaxClue) + " characters");
            }
            if (has_cyrillic(e.clue)) {
                fail(row.where + ": clue contains Cyrillic");
            }
            // A row that failed a check is kept, so it still counts as an answer and takes part in
            // the checks below.
            rows.push_back(std::move(row));
        }
    }
    report.answers = static_cast<int>(rows.size());

    // Words the composer may put into one puzzle: same difficulty and theme.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Starting at i + 1 compares each pair once, and the later row gets the message.
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const Row& a = rows[i];
            const Row& b = rows[j];
            if (a.length != b.length || a.entry.level != b.entry.level ||
                a.entry.theme != b.entry.theme) {
                continue;
            }
            std::string gloss = shared_gloss(a.entry.clue, b.entry.clue);
            if (!gloss.empty()) {
                fail(b.where + ": clued \"" + gloss + "\" like " + a.entry.answer +
                     " of the same length and theme");
            }
        }
    }

    // A theme's puzzles draw on one pool, and a small grid only on its short
    // words: for every width w of a theme's grids, the words of the band no
    // longer than w must fill what its puzzles up to w hold. The broad theme's
    // dense layouts draw on every list, and on the short fill words, instead.
    for (const auto& [key, sizes] : grids) {
        const auto& [difficulty, theme] = key;
        if (theme == kBroadTheme) {
            continue;
        }
        int band = cefr_rank(cefr_band(difficulty));
        std::vector<std::size_t> lengths;
        for (const Row& r : rows) {
            // Rows above the band are not counted as supply, nor are those with an unknown CEFR
            // level, whose rank is negative.
            if (r.entry.level == difficulty && r.entry.theme == theme &&
                cefr_rank(r.entry.cefr) <= band && cefr_rank(r.entry.cefr) >= 0) {
                lengths.push_back(r.length);
            }
        }
        int widest = 0;
        for (const std::string& size : sizes) {
            int w = width_of(size);
            widest = std::max(widest, w);
            int need = 0;
            for (const std::string& other : sizes) {
                // The need adds up over every grid no wider than w. With sizes 7x7, 7x7 and 9x9,
                // width 7 needs 9 + 9 = 18 words and width 9 needs 18 + 12 = 30.
                need += width_of(other) <= w ? words_per_grid(other) : 0;
            }
            auto fitting = std::count_if(lengths.begin(), lengths.end(),
                                         [w](std::size_t n) { return static_cast<int>(n) <= w; });
            if (fitting < need) {
                fail(difficulty + " theme \"" + theme + "\": " + std::to_string(fitting) +
                     " words of its band fit " + std::to_string(w) + "-wide grids, want " +
                     std::to_string(need));
            }
        }
        // Looks at the theme's words of any CEFR level, not just those of the band, since none
        // longer than the widest grid could be placed.
        for (const Row& r : rows) {
            if (r.entry.level == difficulty && r.entry.theme == theme &&
                static_cast<int>(r.length) > widest) {
                fail(r.where + ": longer than any grid of its theme");
            }
        }
    }
    return report;
}

// A file that cannot be opened throws from read_text_file. The dictionary pointer stays null, so
// the caller must set it to have lemmas checked.
WordListInputs read_word_lists(const std::string& words_dir) {
    auto read = [&](const std::string& name) { return read_text_file(words_dir + "/" + name); };
    WordListInputs in;
    in.themes_text = read("themes.tsv");
    for (const char* d : {"easy", "normal", "hard"}) {
        in.lists.push_back({d, read(std::string(d) + ".tsv")});
    }
    return in;
}

}  // namespace tools
