/*
 * Compares the forms table with the word lists' answers and with the JSON text of the puzzle
 * definitions. check_learner_forms first judges the table itself, then looks for vocabulary and
 * catalogue answers without a row, and lets check_field compare a definition's form and note
 * arrays with the table. Disagreements are collected as issues, so one run can report many of
 * them. When both stress references are given, it also counts how many table forms they confirm;
 * that count does not affect whether the report passes. print_learner_forms_report then writes the
 * result as text.
 */
#include "tools/check/learner_forms_check.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <set>

#include "tools/check/utf8.h"
#include "tools/forms/catalogue_answers.h"
#include "tools/forms/learner_form.h"

namespace tools {
namespace {

// Entries are matched to words by position, so the array must have as many entries as there are
// words. A missing or wrongly sized array gives one issue and ends the check; a bad entry gives
// its own issue and the loop goes on. With forms_field set, the value is compared with the row's
// form, otherwise with its note.
void check_field(const nlohmann::json& json, const char* key, const std::vector<CluedAnswer>& words,
                 bool forms_field, const FormsTable& table, int number,
                 std::vector<Issue>& issues) {
    auto fail = [&](const std::string& message) {
        issues.push_back({number, Fault::LearnerForm, std::string(key) + ": " + message});
    };
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) {
        fail("missing; run crossword_forms apply");
        return;
    }
    if (it->size() != words.size()) {
        fail(std::to_string(it->size()) + " entries for " + std::to_string(words.size()) +
             " words");
        return;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        const std::string& answer = words[i].answer;
        if (!entry.is_string()) {
            fail("entry " + std::to_string(i + 1) + " is not a string");
            continue;
        }
        std::string value = entry.get<std::string>();
        if (forms_field) {
            // This test needs no table row, so it runs before the lookup. The continue keeps one
            // bad entry from being reported again as differing from the table.
            if (auto fault = form_fault(value, answer)) {
                fail(answer + ": \"" + value + "\": " + *fault);
                continue;
            }
        }
        auto row = table.rows.find(answer);
        if (row == table.rows.end()) {
            continue;  // reported once for the whole catalogue
        }
        const std::string& expected = forms_field ? row->second.form : row->second.note;
        if (value != expected) {
            fail(answer + ": \"" + value + "\" where forms.tsv has \"" + expected +
                 "\"; run crossword_forms apply");
        }
    }
}

}  // namespace

// files and forms must be set, as both are dereferenced without a test. Puzzle number 0 marks
// issues of the table or the word lists, which belong to no single puzzle.
LearnerFormsReport check_learner_forms(const LearnerFormsInputs& in) {
    LearnerFormsReport report;
    const FormsTable& table = *in.forms;
    for (const std::string& p : table.problems) {
        report.issues.push_back({0, Fault::LearnerForm, p});
    }
    for (const auto& [answer, row] : table.rows) {
        if (auto fault = form_fault(row.form, answer)) {
            report.issues.push_back({0, Fault::LearnerForm,
                                     "forms.tsv: " + answer + ": \"" + row.form + "\": " + *fault});
        }
    }
    for (const CluedAnswer& w : in.vocabulary) {
        if (!table.rows.contains(w.answer)) {
            report.issues.push_back({0, Fault::LearnerForm,
                                     w.answer + " (word lists) has no learner form in forms.tsv"});
        }
    }
    std::map<std::string, std::string> clue_of;  // distinct catalogue answers
    for (const PuzzleAnswers& p : catalogue_answers(*in.files)) {
        for (const auto* words : {&p.across, &p.down}) {
            for (const CluedAnswer& w : *words) {
                // emplace keeps the first clue met for an answer, and that clue is what the stress
                // step passes on; a later clue for the same answer is ignored.
                clue_of.emplace(w.answer, w.clue);
                if (!table.rows.contains(w.answer)) {
                    report.issues.push_back({p.number, Fault::LearnerForm,
                                             w.answer + " has no learner form in forms.tsv"});
                }
            }
        }
        for (const game::CatalogueFile& f : *in.files) {
            if (f.path != p.path) {
                continue;
            }
            // The last argument turns off exceptions, so malformed text comes back as a discarded
            // value and not as a throw that would end the whole check.
            nlohmann::json json = nlohmann::json::parse(f.text, nullptr, false);
            if (json.is_discarded() || !json.is_object()) {
                break;  // the grid rules report it
            }
            check_field(json, "accross_forms", p.across, true, table, p.number, report.issues);
            check_field(json, "down_forms", p.down, true, table, p.number, report.issues);
            check_field(json, "accross_notes", p.across, false, table, p.number, report.issues);
            check_field(json, "down_notes", p.down, false, table, p.number, report.issues);
        }
    }
    if (in.dictionary != nullptr && in.espeak != nullptr) {
        for (const auto& [answer, clue] : clue_of) {
            auto row = table.rows.find(answer);
            // With fewer than two vowels there is no choice of where the stress falls, so such
            // answers would only inflate the count. Answers without a row were already reported
            // above.
            if (row == table.rows.end() || vowel_count(decode_utf8(answer)) < 2) {
                continue;
            }
            ++report.stressed_answers;
            StressEvidence e = gather_evidence({answer, clue}, *in.dictionary, *in.espeak);
            if (both_sources_confirm(row->second.form, e)) {
                ++report.confirmed;
            } else {
                report.unconfirmed.push_back(answer + " " + row->second.form);
            }
        }
    }
    return report;
}

void print_learner_forms_report(const LearnerFormsReport& report, std::ostream& out) {
    // The test also keeps the percentage from dividing by zero. That percentage is cut, not
    // rounded: 2 of 3 gives 200 / 3 = 66.
    if (report.stressed_answers > 0) {
        out << "stress: both references confirm " << report.confirmed << " of "
            << report.stressed_answers << " answers of several syllables ("
            << (100 * report.confirmed / report.stressed_answers) << "%); the other "
            << report.unconfirmed.size()
            << " were decided by review (tools/stress_decisions.tsv)\n";
    }
    for (const Issue& issue : report.issues) {
        out << "error: ";
        if (issue.puzzle_number != 0) {
            out << issue.puzzle_number << ": ";
        }
        out << fault_name(issue.fault) << ": " << issue.message << '\n';
    }
    out << (report.passed() ? "learner forms OK" : "learner forms FAILED") << " ("
        << report.issues.size() << " errors)\n";
}

}  // namespace tools
