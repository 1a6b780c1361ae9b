/*
 * Turns a composition into puzzle data and renders that data as JSON text. words_definition copies
 * the placed words and their clues into a definition, layout_from_words expands such a definition
 * into one square per lettered cell plus the blank cells, and definition_json and layout_json
 * write the two results out. The text is joined by hand, which fixes key order and line breaks;
 * nlohmann::json is used just to escape strings and print fractions. List order carries meaning: a
 * word's place in its direction's list is its number, and the clue at the same place belongs to
 * it.
 */
#include "tools/compose/definition_writer.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/check/puzzle_grid.h"
#include "tools/check/utf8.h"

namespace tools {
namespace {

// Dumping a JSON string adds the surrounding quotes and escapes what needs it. It throws on text
// that is not valid UTF-8.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump();
}

std::string number(float f) {
    // Layout units are whole numbers; keep them looking like it.
    if (f == std::floor(f)) {
        return std::to_string(static_cast<long long>(f));
    }
    return nlohmann::json(f).dump();
}

std::string point(int x, int y) {
    std::string out = "[";
    out += std::to_string(x);
    out += ", ";
    out += std::to_string(y);
    out += ']';
    return out;
}

// The block ends in a comma, so the caller must write another key after it.
std::string words_block(const char* key, const std::vector<game::PlacedWord>& words) {
    std::string out = "  \"" + std::string(key) + "\": [";
    for (std::size_t i = 0; i < words.size(); ++i) {
        out += (i == 0 ? "\n    " : ",\n    ");
        out += '[';
        out += quoted(words[i].answer);
        out += ", ";
        out += std::to_string(words[i].x);
        out += ", ";
        out += std::to_string(words[i].y);
        out += ']';
    }
    return out + "\n  ],\n";
}

std::string clues_block(const char* key, const std::vector<std::string>& clues) {
    std::string out = "  \"" + std::string(key) + "\": [";
    for (std::size_t i = 0; i < clues.size(); ++i) {
        out += (i == 0 ? "\n    " : ",\n    ") + quoted(clues[i]);
    }
    return out + "\n  ],\n";
}

// Where a cell sits in a word of one direction: the word's number and the letter's place in it,
// both from 1. Zeros mean that no word of that direction covers the cell.
struct Membership {
    int number = 0;
    int index = 0;
};

}  // namespace

// Word and clue are pushed in the same pass, which keeps the two lists of a direction aligned.
// p.word indexes entries directly, so entries must run parallel to the pool the composition was
// made from.
game::PuzzleDefinition words_definition(const compose::Composition& composition,
                                        const std::vector<WordEntry>& entries, int number,
                                        const std::string& theme) {
    game::PuzzleDefinition d;
    d.puzzle_number = number;
    d.theme = theme;
    for (const compose::PlacedPoolWord& p : composition.words) {
        const WordEntry& e = entries[static_cast<std::size_t>(p.word)];
        (p.across ? d.accross_words : d.down_words).push_back({e.answer, p.x, p.y});
        (p.across ? d.accross_clue_list : d.down_clue_list).push_back(e.clue);
    }
    return d;
}

// Works in two passes: the words are first spread over maps keyed by cell, then the area is
// scanned. Cells count from 1, and a letter outside width by height is left out of the result.
game::GridLayout layout_from_words(const game::PuzzleDefinition& d, int width, int height) {
    std::map<std::pair<int, int>, std::string> letters;
    std::map<std::pair<int, int>, Membership> across;
    std::map<std::pair<int, int>, Membership> down;
    for (bool is_across : {true, false}) {
        const auto& list = is_across ? d.accross_words : d.down_words;
        for (std::size_t n = 0; n < list.size(); ++n) {
            // Split into code points, because a Cyrillic letter is two bytes in UTF-8 but fills
            // one cell.
            std::u32string word = decode_utf8(list[n].answer);
            for (std::size_t i = 0; i < word.size(); ++i) {
                int k = static_cast<int>(i);
                std::pair<int, int> cell{list[n].x + (is_across ? k : 0),
                                         list[n].y + (is_across ? 0 : k)};
                // A crossing cell is written once per direction, so the words must agree on its
                // letter. Its memberships live in separate maps: the second letter of the third
                // across word is stored as {3, 2}.
                letters[cell] = encode_utf8(word.substr(i, 1));
                (is_across ? across : down)[cell] = {static_cast<int>(n) + 1, k + 1};
            }
        }
    }
    game::GridLayout layout;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            game::LayoutPosition position{cell_centre(x), cell_centre(y)};
            auto letter = letters.find({x, y});
            if (letter == letters.end()) {
                layout.blank_positions.push_back(position);
                continue;
            }
            game::LayoutSquare s;
            s.position = position;
            s.label_text = letter->second;
            // Asking count first keeps operator[] from inserting an entry for a cell that has no
            // word in this direction.
            Membership a = across.count({x, y}) ? across[{x, y}] : Membership{};
            Membership dn = down.count({x, y}) ? down[{x, y}] : Membership{};
            s.accross_word_number = a.number;
            s.accross_word_index = a.index;
            s.down_word_number = dn.number;
            s.down_word_index = dn.index;
            // Each direction is numbered on its own, so a cell that starts one
            // word of each shows both numbers when they differ.
            int starts_across = a.index == 1 ? a.number : 0;
            int starts_down = dn.index == 1 ? dn.number : 0;
            // A cell starting across word 4 and down word 2 shows "4/2"; if both are number 3 it
            // shows "3".
            if (starts_across != 0 && starts_down != 0 && starts_across != starts_down) {
                s.number_text = std::to_string(starts_across) + "/" + std::to_string(starts_down);
            } else if (starts_across != 0 || starts_down != 0) {
                s.number_text = std::to_string(starts_across != 0 ? starts_across : starts_down);
            }
            layout.squares.push_back(std::move(s));
        }
    }
    return layout;
}

// Every key but the last is written with a trailing comma, so a new key has to go before
// grid_position to keep the JSON valid.
std::string definition_json(const game::PuzzleDefinition& d, const std::string& layout_file) {
    std::string out = "{\n";
    out += "  \"puzzle_number\": " + std::to_string(d.puzzle_number) + ",\n";
    out += "  \"theme\": " + quoted(d.theme) + ",\n";
    if (d.grid_layout) {
        out += "  \"grid_layout\": " + quoted(layout_file) + ",\n";
    } else {
        out += words_block("accross_words", d.accross_words);
        out += words_block("down_words", d.down_words);
        if (d.blanks) {
            out += "  \"blanks\": [";
            for (std::size_t i = 0; i < d.blanks->size(); ++i) {
                out += (i == 0 ? "" : ", ") + point((*d.blanks)[i].x, (*d.blanks)[i].y);
            }
            out += "],\n";
        }
        if (d.auto_fill_size) {
            out += "  \"auto_fill_size\": " +
                   point(d.auto_fill_size->width, d.auto_fill_size->height) + ",\n";
        }
    }
    out += clues_block("accross_clue_list", d.accross_clue_list);
    out += clues_block("down_clue_list", d.down_clue_list);
    out += "  \"zoom_steps\": " + std::to_string(d.zoom_steps) + ",\n";
    out += "  \"grid_position\": " + point(d.grid_position.x, d.grid_position.y) + "\n";
    return out + "}\n";
}

// Each square ends in a comma; that is valid because the blanks object always follows, even when
// its list is empty.
std::string layout_json(const game::GridLayout& layout) {
    std::string out = "{ \"children\": [\n";
    for (const game::LayoutSquare& s : layout.squares) {
        out += "    { \"kind\": \"square\", \"position\": [" + number(s.position.x) + ", " +
               number(s.position.y) + "], \"label_text\": " + quoted(s.label_text) +
               ", \"number_text\": " + quoted(s.number_text) +
               ",\n      \"accross_word_number\": " + std::to_string(s.accross_word_number) +
               ", \"accross_word_index\": " + std::to_string(s.accross_word_index) +
               ", \"down_word_number\": " + std::to_string(s.down_word_number) +
               ", \"down_word_index\": " + std::to_string(s.down_word_index) + " },\n";
    }
    out += "    { \"kind\": \"blanks\", \"positions\": [";
    for (std::size_t i = 0; i < layout.blank_positions.size(); ++i) {
        const auto& p = layout.blank_positions[i];
        // The explicit std::string is needed: two character pointers cannot be added.
        out += (i == 0 ? "" : ", ") + std::string("[") + number(p.x) + ", " + number(p.y) + "]";
    }
    return out + "] }\n] }\n";
}

}  // namespace tools
