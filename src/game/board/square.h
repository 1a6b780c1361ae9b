#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input_area.h"
#include "engine/label.h"
#include "engine/node.h"
#include "game/board/model/board.h"
#include "game/board/orientation.h"
#include "game/board/square_color.h"

namespace game {

// One letter cell on screen. Its origin is the cell's centre. It draws its
// cell of the board and hands taps to the board; the operations below are
// the cell's own, as thin calls into the board.
class Square : public engine::Node {
  public:
    // A square on its own, drawing nothing of a board.
    Square();
    Square(Board& board, std::size_t index);

    std::size_t index() const { return index_; }
    const Cell& cell() const;

    void select();
    void highlight();
    void unhighlight_squares();
    void _reset_squares();
    void square_complete();
    void square_reset();
    bool is_complete() const { return board_ && cell().solved(); }
    bool is_selected() const;
    bool is_locked() const { return board_ && cell().locked; }
    const std::string& get_letter() const;
    const std::string& get_text() const;
    void set_text(std::string cha);
    Orientation get_orientation() const;
    void set_orientation(Orientation o);
    bool accross_word() const { return board_ && cell().in_across; }
    bool down_word() const { return board_ && cell().in_down; }
    int get_accross_word_number() const { return board_ ? cell().across_number : 0; }
    int get_down_word_number() const { return board_ ? cell().down_number : 0; }
    // What the display takes when the square starts, on a square of no board.
    void set_label_text(std::string t);
    const std::string& number_text() const;
    void _switch_orientation();
    void _check_square_complete();
    void _on_Square_input_event(const engine::PointerEvent& event);

    SquareColor color() const { return board_ ? cell().color : SquareColor::Plain; }
    // The background as drawn, as six hex digits.
    std::string color_hex() const;
    // How many times the square's display changed with its cell.
    std::uint64_t redraws() const { return redraws_; }

  protected:
    void ready() override;
    // Runs after the screen's pass: takes the cell's state into the display,
    // when it changed since the last time.
    void process(double) override {
        if (board_ && board_->cell_revision(index_) != shown_revision_) show();
    }

  private:
    void show();

    Board* board_ = nullptr;
    std::size_t index_ = 0;
    std::string label_text_;
    // What the display shows now, to touch it only when the cell changed.
    SquareColor shown_color_ = SquareColor::Plain;
    bool shown_selected_ = false;
    bool shown_locked_ = false;
    std::uint64_t shown_revision_ = 0;  // the cell's count when it was last shown
    std::uint64_t redraws_ = 0;
    engine::Panel* white_;
    engine::Label* text_;
    engine::Label* number_;
    engine::Panel* mark_;
};

// A cell without a letter: no behaviour, no state.
class Blank : public engine::Node {
  public:
    Blank();
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
};

}  // namespace game
