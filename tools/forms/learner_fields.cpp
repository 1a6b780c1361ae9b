/*
 * Builds the learner lists of a puzzle definition and splices them into its JSON as text, without
 * parsing and reprinting the whole file. Forms and notes are filled first, examples are added to
 * the same fields, and with_learner_fields then removes the old lists and inserts the new ones.
 * The text search relies on top-level members starting on their own line, indented by two spaces.
 */
#include "tools/forms/learner_fields.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tools {
namespace {

// These are the members removed before the new ones go in, spelled as the definition files spell
// them. A key written by with_learner_fields but absent here would appear twice after a second
// run.
constexpr const char* kKeys[] = {"accross_forms",       "down_forms",       "accross_notes",
                                 "down_notes",          "accross_examples", "down_examples",
                                 "accross_examples_en", "down_examples_en"};

// The index just past the JSON value that opens at text[open] ('[' or '{').
std::size_t end_of_value(const std::string& text, std::size_t open) {
    // Both kinds of bracket share one depth count, and brackets inside strings are passed over. In
    // ["a]", "b"] the first ] lies in a string, so depth stays 1 until the last one brings it to
    // 0.
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Skips the escaped character, so \" does not end the string.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) {
                return i + 1;
            }
        }
    }
    throw std::runtime_error("a list is not closed");
}

// Where the top-level member "key": [...] begins (its line) and ends (after
// its comma and line break), if the text has it.
bool find_member(const std::string& text, const std::string& key, std::size_t& begin,
                 std::size_t& end) {
    // The line break and the exact indent keep deeper members, or the same words inside a value,
    // from matching.
    std::size_t at = text.find("\n  \"" + key + "\":");
    if (at == std::string::npos) {
        return false;
    }
    // The match is a line break, two spaces, a quote, the key, a quote and a colon, so at +
    // key.size() + 5 is the colon. Starting one place earlier would hit the key's own closing
    // quote.
    std::size_t open = text.find_first_of("[{\"", at + key.size() + 5);
    // A quote found first means the value is a string, or a plain number or word followed by the
    // next member's key. Either way there is no list to take.
    if (open == std::string::npos || text[open] == '"') {
        return false;
    }
    // The line break before the member stays, while its comma and the break after it go. Erasing
    // the range therefore leaves the next member at the start of its line.
    begin = at + 1;
    end = end_of_value(text, open);
    if (end < text.size() && text[end] == ',') {
        ++end;
    }
    if (end < text.size() && text[end] == '\n') {
        ++end;
    }
    return true;
}

// The block always ends in a comma, so it may only go where another member follows. dump() adds
// the quotes and escapes, and throws on text that is not valid UTF-8.
std::string list_block(const char* key, const std::vector<std::string>& items) {
    std::string out = "  \"" + std::string(key) + "\": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "\n    " : ",\n    ") + nlohmann::json(items[i]).dump();
    }
    return out + "\n  ],\n";
}

}  // namespace

LearnerFields learner_fields_for(const std::vector<std::string>& across_answers,
                                 const std::vector<std::string>& down_answers,
                                 const std::map<std::string, LearnerForm>& forms,
                                 std::vector<std::string>& missing) {
    LearnerFields f;
    auto fill = [&](const std::vector<std::string>& answers, std::vector<std::string>& out_forms,
                    std::vector<std::string>& out_notes) {
        for (const std::string& answer : answers) {
            auto it = forms.find(answer);
            if (it == forms.end()) {
                missing.push_back(answer);
                // The empty entries keep both lists as long as the answers, so that position i
                // still means the same word in each. An answer used in several puzzles can be
                // added to missing more than once.
                out_forms.emplace_back();
                out_notes.emplace_back();
            } else {
                out_forms.push_back(it->second.form);
                out_notes.push_back(it->second.note);
            }
        }
    };
    fill(across_answers, f.accross_forms, f.accross_notes);
    fill(down_answers, f.down_forms, f.down_notes);
    return f;
}

void add_example_fields(const std::vector<std::string>& across_answers,
                        const std::vector<std::string>& down_answers,
                        const std::map<std::string, ExampleSentence>& examples,
                        LearnerFields& fields, std::vector<std::string>& missing) {
    auto fill = [&](const std::vector<std::string>& answers, std::vector<std::string>& sentences,
                    std::vector<std::string>& translations) {
        // The fields come from the caller and may already hold examples; clearing them makes a
        // repeated call replace the lists, not lengthen them. Forms and notes are not touched.
        sentences.clear();
        translations.clear();
        for (const std::string& answer : answers) {
            auto it = examples.find(answer);
            if (it == examples.end()) {
                missing.push_back(answer);
                sentences.emplace_back();
                translations.emplace_back();
            } else {
                sentences.push_back(it->second.example);
                translations.push_back(it->second.example_en);
            }
        }
    };
    fill(across_answers, fields.accross_examples, fields.accross_examples_en);
    fill(down_answers, fields.down_examples, fields.down_examples_en);
}

std::string with_learner_fields(const std::string& definition_text, const LearnerFields& fields) {
    std::string text = definition_text;
    for (const char* key : kKeys) {
        std::size_t begin = 0;
        std::size_t end = 0;
        // Each key is searched for afresh, since an erase shifts the offsets of what comes after
        // it. Removing old lists before finding down_clue_list also keeps its end offset valid for
        // the insert.
        if (find_member(text, key, begin, end)) {
            text.erase(begin, end - begin);
        }
    }
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!find_member(text, "down_clue_list", begin, end)) {
        throw std::runtime_error("the definition has no down_clue_list");
    }
    // The blocks go in just after this comma and line break. Without the comma, the first block
    // would follow the clue list with nothing between them.
    if (end < 2 || text.compare(end - 2, 2, ",\n") != 0) {
        throw std::runtime_error("down_clue_list is the definition's last member");
    }
    std::string blocks = list_block("accross_forms", fields.accross_forms) +
                         list_block("down_forms", fields.down_forms) +
                         list_block("accross_notes", fields.accross_notes) +
                         list_block("down_notes", fields.down_notes);
    // One filled list is enough to write all four, so a puzzle with words in only one direction
    // still gets a complete set.
    if (!fields.accross_examples.empty() || !fields.down_examples.empty()) {
        blocks += list_block("accross_examples", fields.accross_examples) +
                  list_block("down_examples", fields.down_examples) +
                  list_block("accross_examples_en", fields.accross_examples_en) +
                  list_block("down_examples_en", fields.down_examples_en);
    }
    text.insert(end, blocks);
    return text;
}

}  // namespace tools
