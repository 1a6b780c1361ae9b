// Checks the whole puzzle catalogue; exits non-zero if any rule breaks.
#include <cstring>
#include <iostream>
#include <string>

#include "tools/check/catalogue_check.h"
#include "tools/check/examples_check.h"
#include "tools/check/gloss_dictionary.h"
#include "tools/check/learner_forms_check.h"
#include "tools/check/russian_dictionary.h"
#include "tools/check/word_list_check.h"
#include "tools/forms/accent_dictionary.h"
#include "tools/forms/catalogue_answers.h"
#include "tools/forms/espeak_stress.h"

namespace {

// Goes to the error stream, so that standard output carries reports alone.
void usage() {
    std::cerr << "usage: crossword_check_catalogue [--puzzles DIR] [--allow-list FILE]\n"
                 "                                 [--repeat-list FILE] [--words DIR]\n"
                 "                                 [--no-word-lists] [--no-glosses]\n"
                 "                                 [--forms FILE] [--examples FILE]\n"
                 "                                 [--no-stress-sources]\n";
}

}  // namespace

// Returns 0 when the reports pass, 1 when a rule is broken, and 2 for a bad command line or an
// exception, so a calling script can tell a bad catalogue from a check that could not finish.
int main(int argc, char** argv) {
    // The build must define this macro as a string; the default paths below hang from it.
    std::string source = CROSSWORD_SOURCE_DIR;
    std::string puzzles = source + "/puzzles";
    std::string allow = source + "/tools/allow_list.tsv";
    std::string repeat = source + "/tools/repeat_list.tsv";
    std::string words = source + "/puzzles/words";
    bool word_lists = true;
    bool glosses = true;
    // Set before the arguments are read, so --words DIR leaves the forms and examples paths alone;
    // --forms and --examples move them.
    std::string forms = source + "/puzzles/words/forms.tsv";
    std::string examples = source + "/puzzles/words/examples.tsv";
    bool stress_sources = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read it as an option: with "--puzzles DIR" at 1 and 2, i becomes 2 here and the loop
        // goes on at 3. An option at the very end has no value and ends the program with 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--puzzles") {
            puzzles = value();
        } else if (arg == "--allow-list") {
            allow = value();
        } else if (arg == "--repeat-list") {
            repeat = value();
        } else if (arg == "--words") {
            words = value();
        } else if (arg == "--no-word-lists") {
            word_lists = false;
        } else if (arg == "--no-glosses") {
            glosses = false;
        } else if (arg == "--forms") {
            forms = value();
        } else if (arg == "--examples") {
            examples = value();
        } else if (arg == "--no-stress-sources") {
            stress_sources = false;
        } else {
            usage();
            return 2;
        }
    }
    try {
        std::vector<game::CatalogueFile> files = tools::read_catalogue_files(puzzles);
        game::Catalogue catalogue(files);
        tools::RussianDictionary russian(tools::RussianDictionary::default_aff_path(),
                                         tools::RussianDictionary::default_dic_path());
        // Stays empty under --no-glosses; no gloss dictionary is built then, and the check gets a
        // null pointer in its place.
        std::optional<tools::GlossDictionary> gloss;
        if (glosses) {
            gloss.emplace(tools::GlossDictionary::default_index_path(),
                          tools::GlossDictionary::default_dict_path());
        }
        // Holds pointers to the catalogue and dictionaries above, which must stay alive until
        // check_catalogue returns.
        tools::CatalogueCheckInputs inputs;
        inputs.catalogue = &catalogue;
        inputs.russian = &russian;
        inputs.glosses = gloss ? &*gloss : nullptr;
        inputs.allow_list = tools::read_review_list(allow);
        inputs.repeat_list = tools::read_review_list(repeat);
        inputs.levels = tools::read_levels({words + "/easy.tsv", words + "/normal.tsv",
                                            words + "/hard.tsv", source + "/tools/fill_words.tsv"});
        tools::CatalogueReport report = tools::check_catalogue(inputs);
        bool passed = report.passed();
        if (word_lists) {
            tools::WordListInputs lists = tools::read_word_lists(words);
            lists.russian = &russian;
            tools::WordListReport list_report = tools::check_word_lists(lists);
            // The word-list issues join the catalogue report before it is printed, so print_report
            // receives both together, and passed is asked again to take them into account.
            report.issues.insert(report.issues.end(), list_report.issues.begin(),
                                 list_report.issues.end());
            std::cout << "word lists: " << list_report.answers << " answers, "
                      << list_report.issues.size() << " problems\n";
            passed = report.passed();
        }
        tools::print_report(report, std::cout);

        tools::FormsTable forms_table = tools::read_forms_table(forms);
        // dictionary and espeak are left out here and so stay null, which makes the learner check
        // skip its stress count unless both are set below.
        tools::LearnerFormsInputs learner{&files, &forms_table, tools::word_list_answers(source)};
        // Declared outside the if because learner keeps pointers to their contents; inside it they
        // would be destroyed before check_learner_forms runs.
        std::optional<tools::AccentDictionary> accents;
        std::optional<tools::EspeakStress> espeak;
        if (stress_sources) {
            accents.emplace(tools::AccentDictionary::default_index_path(),
                            tools::AccentDictionary::default_dict_path());
            espeak.emplace();
            learner.dictionary = &*accents;
            learner.espeak = &*espeak;
        }
        tools::LearnerFormsReport learner_report = tools::check_learner_forms(learner);
        tools::print_learner_forms_report(learner_report, std::cout);

        tools::ExamplesTable examples_table = tools::read_examples_table(examples);
        tools::ExamplesInputs example_inputs{&files, &examples_table};
        tools::ExamplesReport examples_report = tools::check_examples(example_inputs);
        tools::print_examples_report(examples_report, std::cout);
        // Reached only after the reports have been printed, so a failure in one does not hide the
        // others.
        return passed && learner_report.passed() && examples_report.passed() ? 0 : 1;
    } catch (const std::exception& e) {
        // A throw skips the checks still to come, but reports already written stay on standard
        // output.
        std::cerr << "crossword_check_catalogue: " << e.what() << '\n';
        return 2;
    }
}
