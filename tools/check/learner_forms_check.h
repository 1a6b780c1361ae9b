#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/catalogue/catalogue.h"
#include "tools/check/issue.h"
#include "tools/forms/form_derivation.h"
#include "tools/forms/forms_table.h"

namespace tools {

class AccentDictionary;
class EspeakStress;

struct LearnerFormsInputs {
    const std::vector<game::CatalogueFile>* files = nullptr;  // the definition files
    const FormsTable* forms = nullptr;                        // puzzles/words/forms.tsv
    std::vector<CluedAnswer> vocabulary;  // answers of the word lists, each needing a row
    // Both, or neither: the count of stresses they confirm is skipped without them.
    const AccentDictionary* dictionary = nullptr;
    const EspeakStress* espeak = nullptr;
};

struct LearnerFormsReport {
    std::vector<Issue> issues;
    int stressed_answers = 0;              // distinct catalogue answers of several syllables
    int confirmed = 0;                     // of those, how many stresses both references give
    std::vector<std::string> unconfirmed;  // "answer form", decided by review

    bool passed() const { return issues.empty(); }
};

// Every row of the table is a sound form of its answer, every word-list answer
// has a row, and every definition carries its words' forms and notes as the
// table gives them.
LearnerFormsReport check_learner_forms(const LearnerFormsInputs& inputs);

void print_learner_forms_report(const LearnerFormsReport& report, std::ostream& out);

}  // namespace tools
