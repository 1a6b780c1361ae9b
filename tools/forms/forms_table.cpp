#include "tools/forms/forms_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

// Non-comment lines split at tabs, with their line numbers.
template <typename F>
void for_each_row(const std::string& text, F&& f) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (true) {
            std::size_t tab = line.find('\t', start);
            cells.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        f(number, cells);
    }
}

}  // namespace

FormsTable parse_forms_table(const std::string& text, const std::string& name) {
    FormsTable table;
    bool header = true;
    for_each_row(text, [&](int line, const std::vector<std::string>& cells) {
        std::string where = name + ":" + std::to_string(line) + ": ";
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
        if (!table.rows.emplace(cells[0], LearnerForm{cells[0], cells[1], cells[2]}).second) {
            table.problems.push_back(where + cells[0] + " is listed twice");
        }
    });
    return table;
}

FormsTable read_forms_table(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        FormsTable table;
        table.problems.push_back("cannot read " + path);
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse_forms_table(text.str(), path);
}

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
        if (!notes.emplace(cells[0], cells.size() == 2 ? cells[1] : "").second) {
            problems.push_back(where + cells[0] + " has two notes");
        }
    });
    return notes;
}

std::string read_text_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tools
