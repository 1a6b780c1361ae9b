/*
 * Turns the reviewed tab-separated files into maps keyed by answer, and turns learner forms back
 * into text. Each parser walks the rows once and sets a bad row aside as a problem naming file and
 * line, so one run reports them together instead of stopping at the first. Callers must look at
 * the problems before relying on the rows, because the good rows are returned either way.
 */
#include "tools/forms/forms_table.h"

#include "tools/common/tab_separated.h"
#include "tools/common/text_file.h"

namespace tools {

FormsTable parse_forms_table(const std::string& text, const std::string& name) {
    FormsTable table;
    bool header = true;
    for_each_row(text, [&](int line, const std::vector<std::string>& cells) {
        std::string where = name + ":" + std::to_string(line) + ": ";
        // The first row is taken as the header whatever it holds. If the header is left out, the
        // first answer is used up here and reported, not stored.
        if (header) {
            header = false;
            if (cells != std::vector<std::string>{"answer", "form", "note"}) {
                table.problems.push_back(where + "the header is not answer, form, note");
            }
            return;
        }
        if (cells.size() != 3) {
            table.problems.push_back(where + "not three columns");
            return;
        }
        // emplace leaves an existing entry alone, so with two rows for one answer the first stays
        // and the second is only reported.
        if (!table.rows.emplace(cells[0], LearnerForm{cells[0], cells[1], cells[2]}).second) {
            table.problems.push_back(where + cells[0] + " is listed twice");
        }
    });
    return table;
}

FormsTable read_forms_table(const std::string& path) {
    auto text = try_read_text_file(path);
    if (!text) {
        FormsTable table;
        table.problems.push_back("cannot read " + path);
        return table;
    }
    return parse_forms_table(*text, path);
}

// Rows come out in the map's key order, so the same rows give the same text. Cells are written
// unescaped and must hold no tab or line break.
std::string forms_table_text(const std::map<std::string, LearnerForm>& rows) {
    std::string out = "answer\tform\tnote\n";
    for (const auto& [answer, row] : rows) {
        out += row.answer + '\t' + row.form + '\t' + row.note + '\n';
    }
    return out;
}

StressDecisions parse_stress_decisions(const std::string& text, const std::string& name) {
    StressDecisions decisions;
    for_each_row(text, [&](int line, const std::vector<std::string>& cells) {
        std::string where = name + ":" + std::to_string(line) + ": ";
        // The column count is tested first, so cells[2] exists when it is searched. A reason made
        // only of spaces counts as none.
        if (cells.size() != 3 || cells[2].find_first_not_of(' ') == std::string::npos) {
            decisions.problems.push_back(where + "needs answer, form and a reason");
            return;
        }
        if (!decisions.rows.emplace(cells[0], StressDecision{cells[1], cells[2]}).second) {
            decisions.problems.push_back(where + cells[0] + " is decided twice");
        }
    });
    return decisions;
}

// Problems are appended to the caller's list, which may already hold some from another table.
std::map<std::string, std::string> parse_note_decisions(const std::string& text,
                                                        const std::string& name,
                                                        std::vector<std::string>& problems) {
    std::map<std::string, std::string> notes;
    for_each_row(text, [&](int line, const std::vector<std::string>& cells) {
        std::string where = name + ":" + std::to_string(line) + ": ";
        if (cells.size() > 2) {
            problems.push_back(where + "more than answer and note");
            return;
        }
        // A row with the answer alone still makes an entry, with an empty note, so "no note" can
        // be a decision distinct from having no row.
        if (!notes.emplace(cells[0], cells.size() == 2 ? cells[1] : "").second) {
            problems.push_back(where + cells[0] + " has two notes");
        }
    });
    return notes;
}

}  // namespace tools
