#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/forms/form_derivation.h"
#include "tools/forms/forms_table.h"

namespace tools {

class AccentDictionary;
class EspeakStress;

// The word lists' answers, then those only the catalogue has (the prebuilt
// layouts' own words), each once with the first clue it comes with.
std::vector<CluedAnswer> vocabulary(const std::string& source_dir);

// forms.tsv as the references and the reviewed files under source_dir make it.
struct DerivedTable {
    std::map<std::string, LearnerForm> rows;
    std::map<FormSource, int> counts;
    std::vector<CluedAnswer> unresolved;    // still to decide
    std::vector<std::string> evidence;      // for each unresolved word
    std::vector<std::string> problems;      // broken reviewed files or decided forms
    std::vector<std::string> remarks;       // decisions and notes for words in no list
    std::vector<std::string> review_lines;  // answer, form, note, clue of every row

    bool complete() const { return unresolved.empty() && problems.empty(); }
};

DerivedTable derive_forms_table(const std::string& source_dir, const AccentDictionary& dictionary,
                                const EspeakStress& espeak);

}  // namespace tools
