#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "game/catalogue/catalogue.h"
#include "tools/check/issue.h"
#include "tools/check/review_list.h"

namespace tools {

class RussianDictionary;
class GlossDictionary;

struct UnconfirmedGloss {
    int puzzle_number = 0;
    std::string answer;
    std::string clue;
};

struct CatalogueReport {
    std::vector<Issue> issues;       // any of these fails the catalogue
    std::vector<std::string> notes;  // allow-listed and repeated answers, for the record
    int glosses_checked = 0;
    int glosses_confirmed = 0;
    std::vector<UnconfirmedGloss> unconfirmed;  // for a person to review; not failures
    std::vector<UnconfirmedGloss> spelled_out;  // clues that may spell their answer in Latin
    // Answers per CEFR level ("" for an answer of no list) in each difficulty,
    // and those above their difficulty's band, for review.
    std::map<std::string, std::map<std::string, int>> level_mix;
    std::vector<UnconfirmedGloss> above_band;

    bool passed() const { return issues.empty(); }
};

struct CatalogueCheckInputs {
    const game::Catalogue* catalogue = nullptr;
    const RussianDictionary* russian = nullptr;  // skips the dictionary checks if null
    const GlossDictionary* glosses = nullptr;    // skips the gloss cross-check if null
    ReviewList allow_list;
    ReviewList repeat_list;
    // Each answer's CEFR level, from the word lists; the level mix is left out if empty.
    std::map<std::string, std::string> levels;
};

// answer -> CEFR level, from word lists (answer, clue, level, theme, cefr).
std::map<std::string, std::string> read_levels(const std::vector<std::string>& list_paths);

CatalogueReport check_catalogue(const CatalogueCheckInputs& inputs);

void print_report(const CatalogueReport& report, std::ostream& out);

// Reads easy/, normal/ and hard/ under a puzzles directory, as the build embeds them.
std::vector<game::CatalogueFile> read_catalogue_files(const std::string& puzzles_dir);

}  // namespace tools
