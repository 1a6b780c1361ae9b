#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/forms/examples_table.h"
#include "tools/forms/forms_table.h"

namespace tools {

// The optional lists of a definition file, parallel to its clue lists. The
// four example lists are written only when they hold entries.
struct LearnerFields {
    std::vector<std::string> accross_forms;
    std::vector<std::string> down_forms;
    std::vector<std::string> accross_notes;
    std::vector<std::string> down_notes;
    std::vector<std::string> accross_examples;
    std::vector<std::string> down_examples;
    std::vector<std::string> accross_examples_en;
    std::vector<std::string> down_examples_en;
    friend bool operator==(const LearnerFields&, const LearnerFields&) = default;
};

// The fields for words in word-number order; answers the table lacks get an
// empty form (which the checker rejects) and are added to missing.
LearnerFields learner_fields_for(const std::vector<std::string>& across_answers,
                                 const std::vector<std::string>& down_answers,
                                 const std::map<std::string, LearnerForm>& forms,
                                 std::vector<std::string>& missing);

// Fills the example lists of fields for words in word-number order; answers
// the table lacks get empty entries (which the checker rejects) and are added
// to missing.
void add_example_fields(const std::vector<std::string>& across_answers,
                        const std::vector<std::string>& down_answers,
                        const std::map<std::string, ExampleSentence>& examples,
                        LearnerFields& fields, std::vector<std::string>& missing);

// The definition text with its learner fields replaced by these, written right
// after down_clue_list in the composer's style; every other byte is kept.
// Throws std::runtime_error if the text has no down_clue_list.
std::string with_learner_fields(const std::string& definition_text, const LearnerFields& fields);

}  // namespace tools
