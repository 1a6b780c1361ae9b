#pragma once

#include <iosfwd>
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

    bool passed() const { return issues.empty(); }
};

struct CatalogueCheckInputs {
    const game::Catalogue* catalogue = nullptr;
    const RussianDictionary* russian = nullptr;  // skips the dictionary checks if null
    const GlossDictionary* glosses = nullptr;    // skips the gloss cross-check if null
    ReviewList allow_list;
    ReviewList repeat_list;
};

CatalogueReport check_catalogue(const CatalogueCheckInputs& inputs);

void print_report(const CatalogueReport& report, std::ostream& out);

// Reads easy/, normal/ and hard/ under a puzzles directory, as the build embeds them.
std::vector<game::CatalogueFile> read_catalogue_files(const std::string& puzzles_dir);

}  // namespace tools
