/*
 * Selects the words a puzzle may be built from. It reads the word lists, drops what the options,
 * the other puzzles or the exclude files rule out, and returns the rest as composer words with
 * their list entries. Sets of UTF-8 answers do the excluding, pinning and removal of duplicates.
 * The output of write_pool_file can be read back as a pool file, since it is a # line followed by
 * one answer a line.
 */
#include "tools/compose/vocabulary_pool.h"

#include <fstream>
#include <set>
#include <sstream>

#include "game/catalogue/catalogue.h"
#include "tools/check/catalogue_check.h"
#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"
#include "tools/common/text_file.h"

namespace tools {
namespace {

// The answers of word files: each line's first column, # starting a comment.
void read_answers(const std::vector<std::string>& files, std::set<std::string>& out) {
    for (const std::string& file : files) {
        std::istringstream in(read_text_file(file));
        std::string line;
        while (std::getline(in, line)) {
            // Without a tab, find gives npos and substr takes the whole line, so plain one-column
            // files work too.
            std::string answer = line.substr(0, line.find('\t'));
            if (!answer.empty() && answer[0] != '#') {
                out.insert(answer);
            }
        }
    }
}

// Answers already used by other puzzles of the catalogue, or listed to avoid.
std::set<std::string> excluded_answers(const ComposeOptions& o) {
    std::set<std::string> out;
    read_answers(o.exclude_files, out);
    if (!o.use_catalogue) {
        return out;
    }
    game::Catalogue catalogue(read_catalogue_files(o.catalogue_dir));
    for (int n : catalogue.puzzle_numbers()) {
        // The puzzle being made must not block its own present words, or a remake could not use
        // them again.
        if (n == o.number) {
            continue;
        }
        auto d = catalogue.get_puzzle_definition(n);
        std::vector<Issue> ignored;
        auto grid = d ? grid_of(*d, ignored) : std::nullopt;
        // A puzzle whose definition or grid cannot be had excludes nothing; its issues are
        // dropped.
        if (!grid) {
            continue;
        }
        for (const auto* list : {&grid->across, &grid->down}) {
            for (const GridWord& w : *list) {
                out.insert(encode_utf8(w.answer));
            }
        }
    }
    return out;
}

// Folds letter by letter, so spellings that differ only in ё and е count as one answer.
std::string normalised(const std::string& answer) {
    std::u32string letters = decode_utf8(answer);
    for (char32_t& c : letters) {
        c = fold_russian(c);
    }
    return encode_utf8(letters);
}

bool all_keyboard_letters(const std::u32string& w) {
    for (char32_t c : w) {
        if (!is_answer_letter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

VocabularyPool vocabulary_pool(const ComposeOptions& o, const std::string& theme) {
    const std::set<std::string> excluded = excluded_answers(o);
    std::set<std::string> pinned;
    read_answers(o.pool_files, pinned);
    const std::set<std::string> fill(o.fill_themes.begin(), o.fill_themes.end());
    // An unknown band ranks -1, and then no word passes, because a rank must be at least 0 and at
    // most the band.
    const int band = cefr_rank(o.band);

    VocabularyPool out;
    std::set<std::string> seen;
    for (const std::string& file : o.word_files) {
        for (WordEntry& e : read_word_list(file)) {
            e.answer = normalised(e.answer);
            bool preferred = e.theme == theme;
            if (!preferred && !o.fill_any && !fill.contains(e.theme)) {
                continue;
            }
            // A word without a level is taken as the hardest, so a band always holds.
            int rank = e.cefr.empty() ? 4 : cefr_rank(e.cefr);
            // The insert into seen stands last so that only a word passing the other tests claims
            // its answer; a copy rejected for its level leaves room for a later one. An empty
            // level fits any puzzle. With band B1 (2), an A2 word (1) passes and a word without a
            // CEFR level (4) does not.
            if ((!e.level.empty() && e.level != o.level) || rank < 0 || rank > band ||
                excluded.contains(e.answer) ||
                (!o.pool_files.empty() && !pinned.contains(e.answer)) ||
                !seen.insert(e.answer).second) {
                continue;
            }
            std::u32string letters = decode_utf8(e.answer);
            // Counts letters, not bytes: a twelve-letter Russian word takes 24 bytes in UTF-8 and
            // still fits.
            if (letters.size() < 2 || letters.size() > 12 || !all_keyboard_letters(letters)) {
                continue;
            }
            // Both vectors grow together here, which keeps their indices parallel.
            out.pool.push_back({letters, preferred, rank});
            out.entries.push_back(std::move(e));
        }
    }
    return out;
}

bool write_pool_file(const std::string& path, int number, const std::vector<WordEntry>& entries) {
    // Pinning the pool makes a remake independent of what the rest of the
    // catalogue holds by then, and of the order puzzles are remade in.
    std::ofstream out(path);
    out << "# The words " << number
        << " may use, as its pool was when it was made (tools/README.md).\n";
    for (const WordEntry& e : entries) {
        out << e.answer << '\n';
    }
    return static_cast<bool>(out.flush());
}

std::vector<std::pair<int, int>> layout_cells(const std::string& puzzles_dir, int number) {
    game::Catalogue catalogue(read_catalogue_files(puzzles_dir));
    auto d = catalogue.get_puzzle_definition(number);
    std::vector<Issue> ignored;
    auto grid = d ? grid_of(*d, ignored) : std::nullopt;
    std::set<std::pair<int, int>> cells;
    if (grid) {
        for (const auto* list : {&grid->across, &grid->down}) {
            for (const GridWord& w : *list) {
                // Starts count from 1 and cells from 0, hence the - 1. An across word of three
                // letters at (3, 2) gives (2, 1), (3, 1) and (4, 1). The set merges the cells
                // where words cross.
                for (int k = 0; k < static_cast<int>(w.answer.size()); ++k) {
                    cells.insert(
                        {w.start.x - 1 + (w.across ? k : 0), w.start.y - 1 + (w.across ? 0 : k)});
                }
            }
        }
    }
    return {cells.begin(), cells.end()};
}

}  // namespace tools
