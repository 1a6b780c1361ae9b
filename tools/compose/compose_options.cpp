/*
 * Turns the composer's command line into a ComposeOptions. CLI11 writes the given values straight
 * into the struct, and fill_defaults then derives what was left empty from the puzzle number and
 * the source folder. Defaults must come after parsing, because an empty field is how an option not
 * given is recognised. Parse errors leave as UsageError, while a request for help prints the text
 * and ends the process.
 */
#include "tools/compose/compose_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <tuple>

#include "game/puzzle_numbers.h"
#include "tools/compose/word_list.h"

namespace tools {
namespace {

// "N" or "NxM" (with the separator given): both numbers, the first twice
// when there is one.
std::pair<int, int> number_pair(const std::string& text, char separator) {
    // std::stoi stops quietly at the first character that is no digit, so the used count is
    // compared with the length to refuse text such as "12a".
    auto whole = [](const std::string& part) {
        std::size_t used = 0;
        int n = std::stoi(part, &used);
        if (used != part.size()) {
            throw std::invalid_argument(part);
        }
        return n;
    };
    auto at = text.find(separator);
    try {
        int first = whole(text.substr(0, at));
        // "9x12" gives {9, 12} and "9" gives {9, 9}.
        return {first, at == std::string::npos ? first : whole(text.substr(at + 1))};
    } catch (const std::logic_error&) {
        throw CLI::ValidationError(text + " is not N or N" + separator + "M");
    }
}

// The options are bound to o by reference, and so are the callbacks, so o must outlive the parse.
void add_options(CLI::App& app, ComposeOptions& o) {
    app.add_option("--number", o.number, "the puzzle to make")->required();
    // A vector option would otherwise take several values after one flag; with extra arguments
    // off, each use takes one and the flag is repeated for more.
    app.add_option("--words", o.word_files, "a word list; repeatable (default: the level's list)")
        ->allow_extra_args(false);
    app.add_option("--themes", o.themes_file,
                   "the puzzles' themes (default puzzles/words/themes.tsv)");
    app.add_option("--theme", o.theme, "the theme whose words to use (default: from the themes)");
    app.add_option("--fill-theme", o.fill_themes, "also words of this theme; repeatable")
        ->allow_extra_args(false);
    app.add_flag("--fill-any", o.fill_any, "also every other word of the lists");
    app.add_option("--level", o.level, "easy, normal or hard (default: from the number)");
    // In CLI11 a check accepts a value by returning an empty string; other text is the error
    // message.
    app.add_option("--band", o.band, "the highest CEFR level to use, A1 to C1")
        ->check([](const std::string& band) {
            return cefr_rank(band) < 0 ? "wants one of A1, A2, B1, B2, C1" : "";
        });
    app.add_flag("--keep-shape", o.keep_shape, "refill the layout now in puzzles/ (1002 to 1012)");
    app.add_option("--title", o.title, "the theme written into the file (default: the theme)");
    // Shared by --size and --box, which set the same width and height; a single number makes a
    // square.
    auto area = [&o](const std::string& text) {
        std::tie(o.width, o.height) = number_pair(text, 'x');
    };
    app.add_option_function<std::string>("--size", area, "the area's side, N or WxH");
    app.add_option_function<std::string>("--box", area, "the area, WxH");
    app.add_option_function<std::string>(
        "--count",
        [&o](const std::string& text) {
            std::tie(o.min_words, o.max_words) = number_pair(text, '-');
        },
        "how many words, LO-HI");
    app.add_option("--across", o.across, "exact across count of a layout");
    app.add_option("--down", o.down, "exact down count of a layout");
    app.add_option("--exclude", o.exclude_files, "answers to leave out, one a line; repeatable")
        ->allow_extra_args(false);
    app.add_option("--pool", o.pool_files, "the only answers it may use; repeatable")
        ->allow_extra_args(false);
    app.add_option("--write-pool", o.write_pool_file, "write the answers of the pool drawn on");
    app.add_option("--catalogue", o.catalogue_dir, "the puzzles whose answers to avoid");
    app.add_flag_callback(
        "--no-catalogue", [&o]() { o.use_catalogue = false; }, "avoid no other puzzle's answers");
    app.add_option("--seed", o.seed, "the random seed (default: the puzzle number)");
    app.add_option("--attempts", o.attempts, "independent searches (default 12)");
    app.add_option("--beam", o.beam_width, "grids kept at each step of a search (default 40)");
    app.add_option("--polish", o.polish, "times each search's fullest grid regrows (default 30)");
    app.add_option("--out", o.out_dir, "where to write (default puzzles/)");
    app.add_flag("--stdout", o.to_stdout, "print instead of writing");
    app.add_option("--forms", o.forms_file, "the learner forms (default puzzles/words/forms.tsv)");
}

// The level must be settled first, since the default band and word list are derived from it. Theme
// and title are left as they are here.
void fill_defaults(ComposeOptions& o, const std::string& source) {
    // This overrides the catalogue setting even when --catalogue was given.
    if (!o.pool_files.empty()) {
        // A pinned pool already leaves out what other puzzles held when it was made.
        o.use_catalogue = false;
    }
    if (o.level.empty()) {
        // A number that belongs to no band is treated as hard.
        const auto band = game::band_of(o.number).value_or(game::Difficulty::Hard);
        o.level = std::string(game::difficulty_folder(band));
    }
    if (o.band.empty()) {
        o.band = cefr_band(o.level);
    }
    if (o.word_files.empty()) {
        o.word_files.push_back(source + "/puzzles/words/" + o.level + ".tsv");
    }
    if (o.themes_file.empty()) {
        o.themes_file = source + "/puzzles/words/themes.tsv";
    }
    if (o.catalogue_dir.empty()) {
        o.catalogue_dir = source + "/puzzles";
    }
    if (o.out_dir.empty()) {
        o.out_dir = source + "/puzzles";
    }
    if (o.forms_file.empty()) {
        o.forms_file = source + "/puzzles/words/forms.tsv";
    }
    // Zero stands for no seed, so --seed 0 also gives the puzzle number. Using the number keeps
    // the default seed the same from run to run.
    if (o.seed == 0) {
        o.seed = static_cast<std::uint32_t>(o.number);
    }
}

}  // namespace

ComposeOptions parse_compose_options(int argc, char** argv, const std::string& source_dir) {
    ComposeOptions o;
    CLI::App app("Composes one catalogue puzzle from the vocabulary lists; see tools/README.md.",
                 "crossword_compose");
    add_options(app, o);
    try {
        // CallForHelp derives from ParseError in CLI11, so its handler must come first or help
        // would be reported as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        std::exit(0);
    } catch (const CLI::ParseError& e) {
        throw UsageError(e.what());
    }
    fill_defaults(o, source_dir);
    return o;
}

}  // namespace tools
