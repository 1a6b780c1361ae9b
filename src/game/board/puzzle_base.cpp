/*
 * Builds the board as child nodes, one square per letter and a blank for each empty place. Across
 * words must be laid before down words, because only the down pass looks for a square already in
 * place and joins it. auto_fill_blanks belongs after both, as it fills whatever no square holds.
 * Occupancy is not stored but found by comparing positions.
 */
#include "game/board/puzzle_base.h"

#include <algorithm>

#include "game/collection.h"

namespace game {

namespace {
// The tables have MAX_GRID_SIZE + 1 entries, so both bounds are valid indices. A coordinate
// outside them lands on the edge: -1 reads entry 0.
int clamp_index(int coord) {
    return std::clamp(coord, 0, MAX_GRID_SIZE);
}
}  // namespace

Puzzle_Base::Puzzle_Base() : Node("Puzzle_Base") {
    // Must be the first child: _get_filled_square starts its search at child 1 to pass over it.
    blanks_ = &add<engine::Node>("Blanks");
}

float Puzzle_Base::_get_x(int coord) {
    return ACCROSS_COORDINATES[clamp_index(coord)];
}
float Puzzle_Base::_get_y(int coord) {
    return DOWN_COORDINATES[clamp_index(coord)];
}

Square& Puzzle_Base::new_square(const std::string& letter, int x_cord, int y_cord) {
    auto& s = add<Square>();
    s.add_to_collection(collection_name(Collection::Squares));
    s.set_letter(letter);
    s.set_label_text(letter);
    s.set_position({_get_x(x_cord), _get_y(y_cord)});
    return s;
}

void Puzzle_Base::fill_accross_words(const std::vector<PlacedWord>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        add_accross_word(words[i].answer, words[i].x, words[i].y, static_cast<int>(i));
    }
}

// Here number counts from 0, while squares and labels count from 1. Word 0 with three letters at
// column 4 fills columns 4 to 6 with number 1 and indices 1 to 3.
void Puzzle_Base::add_accross_word(const std::string& word, int x_cord, int y_cord, int number) {
    auto letters = split_letters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Square& s = new_square(letters[i], x_cord + static_cast<int>(i), y_cord);
        s.accross_word_number = number + 1;
        s.accross_word_index = static_cast<int>(i) + 1;
        if (i == 0) s.set_number_text(std::to_string(number + 1));
    }
}

void Puzzle_Base::fill_down_words(const std::vector<PlacedWord>& words, int number) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        int n = static_cast<int>(i);
        add_down_word(words[i].answer, words[i].x, words[i].y, n, number + n);
    }
}

// A down word has two numbers: its place among the down words, kept in the squares, and
// word_number, shown on the label. If fill_down_words is given 6, its second word stores 2 and
// shows 7.
void Puzzle_Base::add_down_word(const std::string& word, int x_cord, int y_cord, int number,
                                int word_number) {
    auto letters = split_letters(word);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        int y = y_cord + static_cast<int>(i);
        if (Square* s = _get_filled_square(x_cord, y)) {
            // A crossing keeps the across word's letter.
            s->down_word_number = number + 1;
            s->down_word_index = static_cast<int>(i) + 1;
            // A square that starts words both ways keeps the across label.
            if (i == 0 && s->number_text().empty()) s->set_number_text(std::to_string(word_number));
        } else {
            Square& n = new_square(letters[i], x_cord, y);
            n.down_word_number = number + 1;
            n.down_word_index = static_cast<int>(i) + 1;
            if (i == 0) n.set_number_text(std::to_string(word_number));
        }
    }
}

void Puzzle_Base::fill_blanks(const std::vector<GridPoint>& blanks) {
    for (const auto& b : blanks) {
        blanks_->add<Blank>().set_position({_get_x(b.x), _get_y(b.y)});
    }
}

void Puzzle_Base::auto_fill_blanks(int width, int height) {
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            if (!_position_filled(x, y)) blanks_->add<Blank>().set_position({_get_x(x), _get_y(y)});
        }
    }
}

bool Puzzle_Base::_position_filled(int x_cord, int y_cord) const {
    return _get_filled_square(x_cord, y_cord) != nullptr;
}

Square* Puzzle_Base::_get_filled_square(int x_cord, int y_cord) const {
    const engine::Vec2 p{_get_x(x_cord), _get_y(y_cord)};
    for (std::size_t i = 1; i < child_count(); ++i) {
        // Exact equality of floats works because both positions come from the same tables. A
        // square moved after its creation would no longer be found.
        if (child(i).position() == p) return dynamic_cast<Square*>(&child(i));
    }
    return nullptr;
}

}  // namespace game
