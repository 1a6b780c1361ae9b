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
#include "tools/forms/examples_table.h"
#include "tools/forms/form_derivation.h"
#include "tools/forms/forms_table.h"
#include "tools/forms/learner_fields.h"
#include "tools/forms/learner_form.h"
#include "tools/forms/vocabulary_forms.h"

namespace {

// Exit code 2 stands for wrong usage or an exception, while 1 means the tables are not ready for
// the command.
[[noreturn]] void usage() {
    std::cerr << "usage: crossword_forms derive [--source DIR] [--review FILE] [--notes FILE]\n"
                 "       crossword_forms apply [--source DIR]\n"
                 "see tools/README.md\n";
    std::exit(2);
}

// Runs the whole derivation first, then prints its remarks and counts, writes the lists asked for,
// and only at the end decides whether forms.tsv may be replaced.
int derive(const std::string& source, const std::string& review_path,
           const std::string& notes_path) {
    tools::AccentDictionary dictionary(tools::AccentDictionary::default_index_path(),
                                       tools::AccentDictionary::default_dict_path());
    tools::EspeakStress espeak;
    tools::DerivedTable t = tools::derive_forms_table(source, dictionary, espeak);
    for (const std::string& r : t.remarks) {
        std::cerr << "note: " << r << '\n';
    }
    // Indexing counts adds a zero for a source that no word had, so each figure prints even when
    // it is 0.
    std::cerr << "both sources agree: " << t.counts[tools::FormSource::BothSources]
              << ", one syllable: " << t.counts[tools::FormSource::OneSyllable]
              << ", reviewed decisions: " << t.counts[tools::FormSource::Decision]
              << ", unresolved: " << t.unresolved.size() << '\n';
    // Both lists are written before the completeness test, because they are needed most when words
    // are still unresolved and the run is about to fail.
    if (!review_path.empty()) {
        std::ofstream review(review_path);
        for (std::size_t i = 0; i < t.unresolved.size(); ++i) {
            // evidence runs parallel to unresolved: derive_forms_table pushes to both together, so
            // index i is the same word in each.
            review << t.unresolved[i].answer << '\t' << t.unresolved[i].clue << '\t'
                   << t.evidence[i] << '\n';
        }
    }
    if (!notes_path.empty()) {
        std::ofstream notes(notes_path);
        for (const std::string& line : t.review_lines) {
            notes << line << '\n';
        }
    }
    for (const std::string& p : t.problems) {
        std::cerr << "error: " << p << '\n';
    }
    // Problems block the table as well as unresolved words do. Returning here leaves the existing
    // forms.tsv as it was, so apply never picks up a half-derived one from this run.
    if (!t.complete()) {
        std::cerr << "forms.tsv not written: decide the unresolved words in "
                     "tools/stress_decisions.tsv (--review FILE lists them)\n";
        return 1;
    }
    std::ofstream(source + "/puzzles/words/forms.tsv") << tools::forms_table_text(t.rows);
    std::cerr << "wrote " << t.rows.size() << " forms to puzzles/words/forms.tsv\n";
    return 0;
}

// Works in two passes: new texts are collected in memory for the whole catalogue, and files are
// written only once no form is missing. A gap found in the last puzzle thus leaves the earlier
// ones unchanged.
int apply(const std::string& source) {
    tools::FormsTable forms = tools::read_forms_table(source + "/puzzles/words/forms.tsv");
    for (const std::string& p : forms.problems) {
        std::cerr << "error: " << p << '\n';
    }
    tools::ExamplesTable examples =
        tools::read_examples_table(source + "/puzzles/words/examples.tsv");
    for (const std::string& p : examples.problems) {
        std::cerr << "error: " << p << '\n';
    }
    // Tested after both tables are read, so that one run shows the problems of both.
    if (!forms.problems.empty() || !examples.problems.empty()) {
        return 1;
    }
    std::vector<game::CatalogueFile> files = tools::read_catalogue_files(source + "/puzzles");
    std::vector<std::pair<std::string, std::string>> rewritten;
    std::vector<std::string> missing;
    std::vector<std::string> without_example;
    for (const tools::PuzzleAnswers& p : tools::catalogue_answers(files)) {
        // missing and without_example are shared by all puzzles and keep growing through the loop,
        // since they are judged only after it.
        tools::LearnerFields fields = tools::learner_fields_for(
            tools::answers_of(p.across), tools::answers_of(p.down), forms.rows, missing);
        tools::add_example_fields(tools::answers_of(p.across), tools::answers_of(p.down),
                                  examples.rows, fields, without_example);
        for (const game::CatalogueFile& f : files) {
            // The answers carry only the path of their puzzle, so the original text is looked up
            // by it.
            if (f.path == p.path) {
                std::string text = tools::with_learner_fields(f.text, fields);
                // Only changed texts are queued. A second run on the same tables should find
                // nothing to write, because the old lists are replaced in the same place.
                if (text != f.text) {
                    rewritten.emplace_back(f.path, text);
                }
            }
        }
    }
    // A missing form stops everything, whereas a missing example below is only a warning and its
    // empty entry is still written.
    if (!missing.empty()) {
        for (const std::string& m : missing) {
            std::cerr << "error: " << m << " has no row in forms.tsv\n";
        }
        std::cerr << "no puzzle file written\n";
        return 1;
    }
    for (const std::string& m : without_example) {
        std::cerr << "warning: " << m << " has no row in examples.tsv (the checker names it)\n";
    }
    for (const auto& [path, text] : rewritten) {
        // The catalogue's paths are relative to the puzzles directory, so that prefix is put back
        // here.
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
    // The source directory set at build time is the default, and --source replaces it.
    std::string source = CROSSWORD_SOURCE_DIR;
    std::string review;
    std::string notes;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option takes a value, so an argument in last place is an error whatever it says.
        // This also keeps argv[++i] within range.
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
    // The options are read the same way for both commands; apply simply does not use --review or
    // --notes. Errors thrown by the readers or by with_learner_fields end up here as one message.
    try {
        if (command == "derive") {
            return derive(source, review, notes);
        }
        if (command == "apply") {
            return apply(source);
        }
        // usage() does not return, so an unknown command cannot run on past the try block.
        usage();
    } catch (const std::exception& e) {
        std::cerr << "crossword_forms: " << e.what() << '\n';
        return 2;
    }
}
