/*
 * Parses tab-separated vocabulary text into entries, ranks CEFR levels so they can be compared,
 * and looks up a puzzle's theme.
 */
#include "tools/compose/word_list.h"

#include <sstream>
#include <stdexcept>

#include "tools/common/tab_separated.h"
#include "tools/common/text_file.h"

namespace tools {

std::vector<WordEntry> parse_word_list(const std::string& text) {
    std::vector<WordEntry> words;
    bool header = true;
    for_each_content_line(text, [&](int, const std::string& line) {
        auto fields = split_tabs(line);
        if (header) {
            header = false;
            // Only the first content line can be a header. If it does not begin with "answer", it
            // is read as a word like the rest.
            if (fields[0] == "answer") {
                return;
            }
        }
        // A short line throws and so ends the reading of the whole list.
        if (fields.size() < 4) {
            throw std::runtime_error("word list line without four columns: " + line);
        }
        words.push_back(
            {fields[0], fields[1], fields[2], fields[3], fields.size() > 4 ? fields[4] : ""});
    });
    return words;
}

int cefr_rank(std::string_view cefr) {
    constexpr std::string_view kLevels[] = {"A1", "A2", "B1", "B2", "C1"};
    for (int i = 0; i < 5; ++i) {
        if (cefr == kLevels[i]) {
            return i;
        }
    }
    return -1;
}

std::string cefr_band(std::string_view difficulty) {
    // Any difficulty other than easy and normal gets B2, not just hard.
    return difficulty == "easy" ? "A2" : difficulty == "normal" ? "B1" : "B2";
}

std::vector<WordEntry> read_word_list(const std::string& path) {
    return parse_word_list(read_text_file(path));
}

std::string theme_of_puzzle(const std::string& themes_text, int puzzle_number) {
    std::istringstream in(themes_text);
    std::string line;
    std::string wanted = std::to_string(puzzle_number);
    while (std::getline(in, line)) {
        auto fields = split_tabs(line);
        // The first matching line wins. Numbers are compared as text, so "07" does not match
        // puzzle 7; without a match the theme is empty.
        if (fields.size() >= 2 && fields[0] == wanted) {
            return fields[1];
        }
    }
    return {};
}

}  // namespace tools
