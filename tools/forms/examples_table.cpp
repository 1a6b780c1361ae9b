/*
 * Parses the table of example sentences into a map keyed by answer. Faults become messages with
 * file name and line number instead of exceptions, so the caller still gets the rows that could be
 * read.
 */
#include "tools/forms/examples_table.h"

#include "tools/common/tab_separated.h"
#include "tools/common/text_file.h"

namespace tools {

ExamplesTable parse_examples_table(const std::string& text, const std::string& name) {
    ExamplesTable table;
    bool header = true;
    for_each_row(text, [&](int line, const std::vector<std::string>& cells) {
        std::string where = name + ":" + std::to_string(line) + ": ";
        // The first row is used up as the header even when its names are wrong, so it never
        // becomes a sentence.
        if (header) {
            header = false;
            if (cells != std::vector<std::string>{"answer", "example", "example_en"}) {
                table.problems.push_back(where + "the header is not answer, example, example_en");
            }
            return;
        }
        if (cells.size() != 3) {
            table.problems.push_back(where + "not three columns");
            return;
        }
        // emplace leaves an existing row alone: the first of two rows for an answer is kept.
        if (!table.rows.emplace(cells[0], ExampleSentence{cells[0], cells[1], cells[2]}).second) {
            table.problems.push_back(where + cells[0] + " is listed twice");
        }
    });
    return table;
}

ExamplesTable read_examples_table(const std::string& path) {
    auto text = try_read_text_file(path);
    if (!text) {
        ExamplesTable table;
        table.problems.push_back("cannot read " + path);
        return table;
    }
    return parse_examples_table(*text, path);
}

}  // namespace tools
