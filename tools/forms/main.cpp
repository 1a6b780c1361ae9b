// Makes the learner forms of the vocabulary and writes them into the puzzle
// files; see tools/README.md.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "tools/check/catalogue_check.h"
#include "tools/check/utf8.h"
#include "tools/forms/accent_dictionary.h"
#include "tools/forms/catalogue_answers.h"
#include "tools/forms/espeak_stress.h"
#include "tools/forms/form_derivation.h"
#include "tools/forms/forms_table.h"
#include "tools/forms/learner_fields.h"
#include "tools/forms/learner_form.h"

namespace {

[[noreturn]] void usage() {
    std::cerr << "usage: crossword_forms derive [--source DIR] [--review FILE] [--notes FILE]\n"
                 "       crossword_forms apply [--source DIR]\n"
                 "see tools/README.md\n";
    std::exit(2);
}

// The word lists' answers, then those only the catalogue has (the prebuilt
// layouts' own words).
std::vector<tools::CluedAnswer> vocabulary(const std::string& source) {
    std::vector<tools::CluedAnswer> words = tools::word_list_answers(source);
    std::set<std::string> seen;
    for (const auto& w : words) {
        seen.insert(w.answer);
    }
    for (const auto& p :
         tools::catalogue_answers(tools::read_catalogue_files(source + "/puzzles"))) {
        for (const auto* list : {&p.across, &p.down}) {
            for (const auto& w : *list) {
                if (seen.insert(w.answer).second) {
                    words.push_back(w);
                }
            }
        }
    }
    return words;
}

int derive(const std::string& source, const std::string& review_path,
           const std::string& notes_path) {
    std::vector<std::string> problems;
    tools::StressDecisions decisions = tools::parse_stress_decisions(
        tools::read_text_file(source + "/tools/stress_decisions.tsv"), "stress_decisions.tsv");
    problems = decisions.problems;
    auto notes = tools::parse_note_decisions(
        tools::read_text_file(source + "/tools/form_notes.tsv"), "form_notes.tsv", problems);
    tools::AccentDictionary dictionary(tools::AccentDictionary::default_index_path(),
                                       tools::AccentDictionary::default_dict_path());
    tools::EspeakStress espeak;

    std::map<std::string, tools::LearnerForm> rows;
    std::string review;
    std::string notes_review;
    int counts[4] = {};
    std::set<std::string> used;
    for (const tools::CluedAnswer& word : vocabulary(source)) {
        used.insert(word.answer);
        tools::StressEvidence evidence = tools::gather_evidence(word, dictionary, espeak);
        tools::DerivedForm d = tools::derive_form(word, evidence, decisions, notes);
        ++counts[static_cast<int>(d.source)];
        if (d.source == tools::FormSource::Unresolved) {
            review += word.answer + '\t' + word.clue + '\t' + d.evidence + '\n';
            continue;
        }
        if (auto fault = tools::form_fault(d.row.form, word.answer)) {
            problems.push_back(word.answer + ": " + d.row.form + ": " + *fault);
            continue;
        }
        notes_review +=
            word.answer + '\t' + d.row.form + '\t' + d.row.note + '\t' + word.clue + '\n';
        rows[word.answer] = d.row;
    }
    for (const auto& [answer, decision] : decisions.rows) {
        if (!used.contains(answer)) {
            std::cerr << "note: stress_decisions.tsv decides " << answer << ", in no list\n";
        }
    }
    for (const auto& [answer, note] : notes) {
        if (!used.contains(answer)) {
            std::cerr << "note: form_notes.tsv gives a note for " << answer << ", in no list\n";
        }
    }
    std::cerr << "both sources agree: " << counts[0] << ", one syllable: " << counts[1]
              << ", reviewed decisions: " << counts[2] << ", unresolved: " << counts[3] << '\n';
    if (!review_path.empty()) {
        std::ofstream(review_path) << review;
    }
    if (!notes_path.empty()) {
        std::ofstream(notes_path) << notes_review;
    }
    for (const std::string& p : problems) {
        std::cerr << "error: " << p << '\n';
    }
    if (counts[3] > 0 || !problems.empty()) {
        std::cerr << "forms.tsv not written: decide the unresolved words in "
                     "tools/stress_decisions.tsv\n";
        return 1;
    }
    std::ofstream(source + "/puzzles/words/forms.tsv") << tools::forms_table_text(rows);
    std::cerr << "wrote " << rows.size() << " forms to puzzles/words/forms.tsv\n";
    return 0;
}

int apply(const std::string& source) {
    tools::FormsTable forms = tools::read_forms_table(source + "/puzzles/words/forms.tsv");
    for (const std::string& p : forms.problems) {
        std::cerr << "error: " << p << '\n';
    }
    if (!forms.problems.empty()) {
        return 1;
    }
    std::vector<game::CatalogueFile> files = tools::read_catalogue_files(source + "/puzzles");
    std::vector<std::pair<std::string, std::string>> rewritten;
    std::vector<std::string> missing;
    for (const tools::PuzzleAnswers& p : tools::catalogue_answers(files)) {
        tools::LearnerFields fields = tools::learner_fields_for(
            tools::answers_of(p.across), tools::answers_of(p.down), forms.rows, missing);
        for (const game::CatalogueFile& f : files) {
            if (f.path == p.path) {
                std::string text = tools::with_learner_fields(f.text, fields);
                if (text != f.text) {
                    rewritten.emplace_back(f.path, text);
                }
            }
        }
    }
    if (!missing.empty()) {
        for (const std::string& m : missing) {
            std::cerr << "error: " << m << " has no row in forms.tsv\n";
        }
        std::cerr << "no puzzle file written\n";
        return 1;
    }
    for (const auto& [path, text] : rewritten) {
        std::ofstream(source + "/puzzles/" + path) << text;
    }
    std::cerr << "rewrote the learner fields of " << rewritten.size() << " puzzle files\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
    }
    std::string command = argv[1];
    std::string source = CROSSWORD_SOURCE_DIR;
    std::string review;
    std::string notes;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
        }
        if (arg == "--source") {
            source = argv[++i];
        } else if (arg == "--review") {
            review = argv[++i];
        } else if (arg == "--notes") {
            notes = argv[++i];
        } else {
            usage();
        }
    }
    try {
        if (command == "derive") {
            return derive(source, review, notes);
        }
        if (command == "apply") {
            return apply(source);
        }
        usage();
    } catch (const std::exception& e) {
        std::cerr << "crossword_forms: " << e.what() << '\n';
        return 2;
    }
}
