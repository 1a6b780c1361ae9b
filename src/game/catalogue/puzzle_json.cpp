/*
 * Turns the JSON text of puzzle definitions and prebuilt grid layouts into the catalogue's
 * structs. Both parsers work the same way: syntax errors are caught by a parse that does not
 * throw, while a missing key or a wrong type throws inside the small readers, and the parser's
 * catch block turns that into an empty result. Half-read data therefore never reaches the caller.
 * The definition parser reads the fields common to both formats first and only then branches on
 * whether a layout file is named.
 */
#include "game/catalogue/puzzle_json.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using nlohmann::json;

// The size check comes first because at() alone would accept a longer array and silently ignore
// the extra values.
GridPoint read_point(const json& j) {
    if (!j.is_array() || j.size() != 2) {
        throw std::invalid_argument("expected [x, y]");
    }
    return {j.at(0).get<int>(), j.at(1).get<int>()};
}

LayoutPosition read_position(const json& j) {
    if (!j.is_array() || j.size() != 2) {
        throw std::invalid_argument("expected [x, y]");
    }
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

std::vector<PlacedWord> read_words(const json& list) {
    std::vector<PlacedWord> words;
    for (const json& entry : list) {
        if (!entry.is_array() || entry.size() != 3) {
            throw std::invalid_argument("expected [answer, x, y]");
        }
        words.push_back(
            {entry.at(0).get<std::string>(), entry.at(1).get<int>(), entry.at(2).get<int>()});
    }
    return words;
}

std::vector<std::string> read_strings(const json& list) {
    std::vector<std::string> out;
    for (const json& s : list) {
        out.push_back(s.get<std::string>());
    }
    return out;
}

// The learner's lists are extras: a missing or malformed one reads as empty
// and never costs the player the puzzle.
std::vector<std::string> optional_strings(const json& object, const char* key) {
    // Unlike the required lists, nothing here throws: one entry that is not a string drops the
    // whole list, since skipping just that entry would shift the later ones away from their clues.
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return {};
    std::vector<std::string> out;
    out.reserve(it->size());
    for (const json& s : *it) {
        if (!s.is_string()) return {};
        out.push_back(s.get<std::string>());
    }
    return out;
}

// Only an absent key gives 0, which for a square means no word in that direction. A key that is
// present with a wrong type, null included, still throws and fails the whole layout.
int optional_int(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? 0 : it->get<int>();
}

std::string optional_string(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? std::string() : it->get<std::string>();
}

}  // namespace

std::optional<PuzzleDefinition> parse_puzzle_definition(std::string_view text,
                                                        std::string* layout_file) {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Text that is not valid JSON parses to a discarded value, which is not an object, so this one
    // test covers both cases.
    if (!j.is_object()) {
        return std::nullopt;
    }
    try {
        PuzzleDefinition d;
        d.puzzle_number = j.at("puzzle_number").get<int>();
        d.theme = j.at("theme").get<std::string>();
        d.accross_clue_list = read_strings(j.at("accross_clue_list"));
        d.down_clue_list = read_strings(j.at("down_clue_list"));
        d.zoom_steps = j.at("zoom_steps").get<int>();
        d.grid_position = read_point(j.at("grid_position"));
        d.accross_forms = optional_strings(j, "accross_forms");
        d.down_forms = optional_strings(j, "down_forms");
        d.accross_notes = optional_strings(j, "accross_notes");
        d.down_notes = optional_strings(j, "down_notes");
        d.accross_examples = optional_strings(j, "accross_examples");
        d.down_examples = optional_strings(j, "down_examples");
        d.accross_examples_en = optional_strings(j, "accross_examples_en");
        d.down_examples_en = optional_strings(j, "down_examples_en");
        // This branch must stay below the shared fields, because it returns at once: word lists,
        // blanks and auto_fill_size are not read for a prebuilt puzzle, even if present.
        if (auto it = j.find("grid_layout"); it != j.end()) {
            if (layout_file != nullptr) {
                *layout_file = it->get<std::string>();
            }
            return d;
        }
        d.accross_words = read_words(j.at("accross_words"));
        d.down_words = read_words(j.at("down_words"));
        if (auto it = j.find("blanks"); it != j.end()) {
            std::vector<GridPoint> blanks;
            for (const json& p : *it) {
                blanks.push_back(read_point(p));
            }
            d.blanks = std::move(blanks);
        }
        if (auto it = j.find("auto_fill_size"); it != j.end()) {
            // A size has the same two-number shape as a point, so [13, 11] becomes width 13 and
            // height 11.
            GridPoint size = read_point(*it);
            d.auto_fill_size = GridSize{size.x, size.y};
        }
        // Equal flags mean both or neither were given. An empty blanks array still counts as
        // given.
        if (d.blanks.has_value() == d.auto_fill_size.has_value()) {
            return std::nullopt;  // a word-list grid needs exactly one way to place its blanks
        }
        // An empty name tells the caller that this is a word-list puzzle. When parsing fails, the
        // string keeps whatever it held before.
        if (layout_file != nullptr) {
            layout_file->clear();
        }
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<GridLayout> parse_grid_layout(std::string_view text) {
    json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
        return std::nullopt;
    }
    try {
        const json& children = j.at("children");
        // The loop bound and back() below both rely on at least one child.
        if (!children.is_array() || children.empty()) {
            return std::nullopt;
        }
        GridLayout layout;
        // Stops before the last child, which must be the blanks: with 3 children, 0 and 1 are
        // squares and 2 holds the blank positions. A single child gives a layout without squares.
        for (std::size_t i = 0; i + 1 < children.size(); ++i) {
            const json& c = children[i];
            if (c.at("kind").get<std::string>() != "square") {
                return std::nullopt;
            }
            LayoutSquare s;
            s.position = read_position(c.at("position"));
            s.label_text = c.at("label_text").get<std::string>();
            s.number_text = optional_string(c, "number_text");
            s.accross_word_number = optional_int(c, "accross_word_number");
            s.accross_word_index = optional_int(c, "accross_word_index");
            s.down_word_number = optional_int(c, "down_word_number");
            s.down_word_index = optional_int(c, "down_word_index");
            layout.squares.push_back(std::move(s));
        }
        const json& last = children.back();
        if (last.at("kind").get<std::string>() != "blanks") {
            return std::nullopt;
        }
        for (const json& p : last.at("positions")) {
            layout.blank_positions.push_back(read_position(p));
        }
        return layout;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game
