/*
 * Collects the words that need a learner form and settles each one from the references and the
 * reviewed files. A word ends up as a finished row, as unresolved with its evidence, or as a
 * problem if its form fails the check. The reviewed files are read first, and afterwards their
 * entries are compared with the words met, to point out those that match none.
 */
#include "tools/forms/vocabulary_forms.h"
#include "tools/common/text_file.h"

#include <set>

#include "tools/check/catalogue_check.h"
#include "tools/forms/catalogue_answers.h"
#include "tools/forms/learner_form.h"

namespace tools {

std::vector<CluedAnswer> vocabulary(const std::string& source) {
    std::vector<CluedAnswer> words = word_list_answers(source);
    std::set<std::string> seen;
    for (const CluedAnswer& w : words) {
        // Seeding the set with the word lists gives their clues priority: a catalogue word is
        // added only if its answer is new, and a later clue for it is dropped.
        seen.insert(w.answer);
    }
    for (const PuzzleAnswers& p : catalogue_answers(read_catalogue_files(source + "/puzzles"))) {
        for (const auto* list : {&p.across, &p.down}) {
            for (const CluedAnswer& w : *list) {
                if (seen.insert(w.answer).second) {
                    words.push_back(w);
                }
            }
        }
    }
    return words;
}

DerivedTable derive_forms_table(const std::string& source, const AccentDictionary& dictionary,
                                const EspeakStress& espeak) {
    DerivedTable t;
    StressDecisions decisions = parse_stress_decisions(
        read_text_file(source + "/tools/stress_decisions.tsv"), "stress_decisions.tsv");
    // This assignment must come before the notes are parsed. parse_note_decisions appends to the
    // same list, and assigning afterwards would wipe out what it found.
    t.problems = decisions.problems;
    auto notes = parse_note_decisions(read_text_file(source + "/tools/form_notes.tsv"),
                                      "form_notes.tsv", t.problems);
    std::set<std::string> used;
    for (const CluedAnswer& word : vocabulary(source)) {
        // Recorded before the outcome is known, so a decision for a word that stays unresolved or
        // fails the check is not reported as unused.
        used.insert(word.answer);
        StressEvidence evidence = gather_evidence(word, dictionary, espeak);
        DerivedForm d = derive_form(word, evidence, decisions, notes);
        // Counted before form_fault runs, so the counts can add up to more than the number of
        // rows.
        ++t.counts[d.source];
        if (d.source == FormSource::Unresolved) {
            t.unresolved.push_back(word);
            t.evidence.push_back(d.evidence);
            continue;
        }
        // The check covers forms from every source, reviewed decisions included. A failure leaves
        // the word out of rows and makes complete() false.
        if (auto fault = form_fault(d.row.form, word.answer)) {
            t.problems.push_back(word.answer + ": " + d.row.form + ": " + *fault);
            continue;
        }
        t.review_lines.push_back(word.answer + '\t' + d.row.form + '\t' + d.row.note + '\t' +
                                 word.clue + '\t' + d.evidence);
        t.rows[word.answer] = d.row;
    }
    // Unused entries are only remarks, which complete() ignores, so they do not hold back the
    // table.
    for (const auto& [answer, decision] : decisions.rows) {
        if (!used.contains(answer)) {
            t.remarks.push_back("stress_decisions.tsv decides " + answer + ", in no list");
        }
    }
    for (const auto& [answer, note] : notes) {
        if (!used.contains(answer)) {
            t.remarks.push_back("form_notes.tsv gives a note for " + answer + ", in no list");
        }
    }
    return t;
}

}  // namespace tools
