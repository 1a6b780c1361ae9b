/*
 * Collects answers paired with their clues, either from the puzzle definitions of a catalogue or
 * from the vocabulary files of a source tree. For a catalogue, each definition is parsed for its
 * number, fetched by that number from a Catalogue built on the same files, and laid out as a grid
 * that yields the words. A file that fails one of these steps is skipped without a message.
 */
#include "tools/forms/catalogue_answers.h"

#include <algorithm>
#include <set>

#include "game/catalogue/puzzle_json.h"
#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"
#include "tools/compose/word_list.h"

namespace tools {

std::vector<PuzzleAnswers> catalogue_answers(const std::vector<game::CatalogueFile>& files) {
    game::Catalogue catalogue(files);
    std::vector<PuzzleAnswers> out;
    for (const game::CatalogueFile& file : files) {
        // Layout files end in .json as well, so the longer ending has to be ruled out first.
        if (file.path.ends_with(".layout.json") || !file.path.ends_with(".json")) {
            continue;
        }
        // Parsed only for its puzzle number; the words and clues come from the catalogue's
        // definition.
        auto header = game::parse_puzzle_definition(file.text, nullptr);
        if (!header) {
            continue;
        }
        auto definition = catalogue.get_puzzle_definition(header->puzzle_number);
        if (!definition) {
            continue;
        }
        std::vector<Issue> ignored;
        auto grid = grid_of(*definition, ignored);
        if (!grid) {
            continue;
        }
        PuzzleAnswers p;
        p.number = definition->puzzle_number;
        p.path = file.path;
        auto collect = [](std::vector<GridWord> words, const std::vector<std::string>& clues,
                          std::vector<CluedAnswer>& into) {
            // Clue i belongs to the i-th word by number, so sorting must come before pairing.
            // Words numbered 5, 1, 3 become 1, 3, 5 and take clues 0, 1, 2. A word beyond the end
            // of the clue list gets an empty clue.
            std::stable_sort(words.begin(), words.end(), [](const GridWord& a, const GridWord& b) {
                return a.number < b.number;
            });
            for (std::size_t i = 0; i < words.size(); ++i) {
                into.push_back({encode_utf8(words[i].answer), i < clues.size() ? clues[i] : ""});
            }
        };
        collect(grid->across, definition->accross_clue_list, p.across);
        collect(grid->down, definition->down_clue_list, p.down);
        out.push_back(std::move(p));
    }
    std::sort(out.begin(), out.end(),
              [](const PuzzleAnswers& a, const PuzzleAnswers& b) { return a.number < b.number; });
    return out;
}

std::vector<std::string> answers_of(const std::vector<CluedAnswer>& words) {
    std::vector<std::string> out;
    out.reserve(words.size());
    for (const CluedAnswer& w : words) {
        out.push_back(w.answer);
    }
    return out;
}

std::vector<CluedAnswer> word_list_answers(const std::string& source_dir) {
    std::vector<CluedAnswer> words;
    std::set<std::string> seen;
    std::vector<std::string> files;
    // The order of files decides which clue survives: an answer in both easy.tsv and hard.tsv
    // keeps its easy clue, and the fill words come last.
    for (const char* level : {"easy", "normal", "hard"}) {
        files.push_back(source_dir + "/puzzles/words/" + level + ".tsv");
    }
    files.push_back(source_dir + "/tools/fill_words.tsv");
    for (const std::string& file : files) {
        for (const WordEntry& e : read_word_list(file)) {
            if (seen.insert(e.answer).second) {
                words.push_back({e.answer, e.clue});
            }
        }
    }
    return words;
}

}  // namespace tools
