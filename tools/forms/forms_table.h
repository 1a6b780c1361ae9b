#pragma once

#include <map>
#include <string>
#include <vector>

namespace tools {

// One row of puzzles/words/forms.tsv: the answer as typed, as a learner reads
// it, and its grammar note ("" for none).
struct LearnerForm {
    std::string answer;
    std::string form;
    std::string note;
    friend bool operator==(const LearnerForm&, const LearnerForm&) = default;
};

// A reviewed tab-separated file: rows by their first column, and what was
// wrong with the rows that could not be taken (too few columns, repeats).
struct FormsTable {
    std::map<std::string, LearnerForm> rows;
    std::vector<std::string> problems;
};

// forms.tsv, with its header "answer<TAB>form<TAB>note".
FormsTable parse_forms_table(const std::string& text, const std::string& name);
FormsTable read_forms_table(const std::string& path);
std::string forms_table_text(const std::map<std::string, LearnerForm>& rows);

// A reviewed decision on a stress: answer, form, and the reviewer's reason.
struct StressDecision {
    std::string form;
    std::string reason;
};
struct StressDecisions {
    std::map<std::string, StressDecision> rows;
    std::vector<std::string> problems;
};
StressDecisions parse_stress_decisions(const std::string& text, const std::string& name);

// Reviewed notes: answer and the note it takes where the first guess from its
// clue and ending is wrong ("" for none).
std::map<std::string, std::string> parse_note_decisions(const std::string& text,
                                                        const std::string& name,
                                                        std::vector<std::string>& problems);

}  // namespace tools
