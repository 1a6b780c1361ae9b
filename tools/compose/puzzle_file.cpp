/*
 * Turns a puzzle definition into JSON text, fills in learner fields from the forms and examples
 * tables, and prints the result or writes it to disk. Table problems and words without a row are
 * reported on stderr and do not stop the output. The definition's text is complete before
 * write_puzzle opens an output file.
 */
#include "tools/compose/puzzle_file.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/compose/definition_writer.h"
#include "tools/forms/examples_table.h"
#include "tools/forms/forms_table.h"
#include "tools/forms/learner_fields.h"

namespace tools {
namespace {

std::vector<std::string> answers_of(const std::vector<game::PlacedWord>& words) {
    std::vector<std::string> out;
    out.reserve(words.size());
    for (const game::PlacedWord& w : words) {
        out.push_back(w.answer);
    }
    return out;
}

// The definition file with each word's learner form and note from forms.tsv.
// A word the table lacks gets an empty form, which the checker then names.
std::string with_learner_fields(const game::PuzzleDefinition& d, const std::string& layout_file,
                                const std::string& forms_file) {
    FormsTable forms = read_forms_table(forms_file);
    for (const std::string& p : forms.problems) {
        std::cerr << "crossword_compose: " << p << '\n';
    }
    std::vector<std::string> missing;
    LearnerFields fields = learner_fields_for(answers_of(d.accross_words), answers_of(d.down_words),
                                              forms.rows, missing);
    for (const std::string& m : missing) {
        std::cerr << "crossword_compose: " << m << " has no learner form in " << forms_file
                  << "; add it (tools/README.md)\n";
    }
    // The example sentences sit beside the forms; a forms file alone (as
    // the tests give) makes a definition without them.
    std::string examples_file =
        std::filesystem::path(forms_file).replace_filename("examples.tsv").string();
    // For words/forms.tsv this looks for words/examples.tsv.
    if (std::filesystem::exists(examples_file)) {
        ExamplesTable examples = read_examples_table(examples_file);
        for (const std::string& p : examples.problems) {
            std::cerr << "crossword_compose: " << p << '\n';
        }
        std::vector<std::string> without;
        add_example_fields(answers_of(d.accross_words), answers_of(d.down_words), examples.rows,
                           fields, without);
        for (const std::string& m : without) {
            std::cerr << "crossword_compose: " << m << " has no example sentence in "
                      << examples_file << "; add one, then run crossword_forms apply\n";
        }
    }
    // Edits a copy, since d is const. With a grid layout the word lists are left out of the
    // definition, and write_puzzle puts the layout out separately.
    game::PuzzleDefinition written = d;
    if (written.grid_layout) {
        written.accross_words.clear();
        written.down_words.clear();
    }
    // This is the overload that takes JSON text and fields, not a recursive call.
    return with_learner_fields(definition_json(written, layout_file), fields);
}

}  // namespace

bool write_puzzle(const ComposeOptions& o, const game::PuzzleDefinition& d) {
    const bool layout = d.grid_layout.has_value();
    // Puzzle 12 gives "12.layout.json". The definition is built with this same name, so it has to
    // match the file written below.
    const std::string layout_file = layout ? std::to_string(o.number) + ".layout.json" : "";
    const std::string definition = with_learner_fields(d, layout_file, o.forms_file);
    if (o.to_stdout) {
        std::cout << definition;
        if (layout) {
            std::cout << layout_json(*d.grid_layout);
        }
        return static_cast<bool>(std::cout.flush());
    }
    const std::filesystem::path dir = std::filesystem::path(o.out_dir) / o.level;
    // Taking an error code keeps a failure here from throwing. A folder that could not be made
    // shows up as a failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    const auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream out(path);
        out << text;
        // Flushing before the test pushes buffered text out, so a full disk is noticed here and
        // not lost in the destructor.
        if (!out.flush()) {
            std::cerr << "crossword_compose: cannot write " << path.string() << '\n';
            return false;
        }
        return true;
    };
    // The layout file is not attempted when the definition could not be written.
    return write(dir / (std::to_string(o.number) + ".json"), definition) &&
           (!layout || write(dir / layout_file, layout_json(*d.grid_layout)));
}

}  // namespace tools
