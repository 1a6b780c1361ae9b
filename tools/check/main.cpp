// Checks the whole puzzle catalogue; exits non-zero if any rule breaks.
#include <cstring>
#include <iostream>
#include <string>

#include "tools/check/catalogue_check.h"
#include "tools/check/gloss_dictionary.h"
#include "tools/check/russian_dictionary.h"

namespace {

void usage() {
    std::cerr << "usage: crossword_check_catalogue [--puzzles DIR] [--allow-list FILE]\n"
                 "                                 [--repeat-list FILE] [--no-glosses]\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string source = CROSSWORD_SOURCE_DIR;
    std::string puzzles = source + "/puzzles";
    std::string allow = source + "/tools/allow_list.tsv";
    std::string repeat = source + "/tools/repeat_list.tsv";
    bool glosses = true;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
        } else if (arg == "--no-glosses") {
            glosses = false;
        } else {
            usage();
            return 2;
        }
    }
    try {
        game::Catalogue catalogue(tools::read_catalogue_files(puzzles));
        tools::RussianDictionary russian(tools::RussianDictionary::default_aff_path(),
                                         tools::RussianDictionary::default_dic_path());
        std::optional<tools::GlossDictionary> gloss;
        if (glosses) {
            gloss.emplace(tools::GlossDictionary::default_index_path(),
                          tools::GlossDictionary::default_dict_path());
        }
        tools::CatalogueCheckInputs inputs{&catalogue, &russian, gloss ? &*gloss : nullptr,
                                           tools::read_review_list(allow),
                                           tools::read_review_list(repeat)};
        tools::CatalogueReport report = tools::check_catalogue(inputs);
        tools::print_report(report, std::cout);
        return report.passed() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "crossword_check_catalogue: " << e.what() << '\n';
        return 2;
    }
}
