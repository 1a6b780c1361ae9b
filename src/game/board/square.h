#pragma once

#include <string>

#include "engine/input_area.h"
#include "engine/label.h"
#include "engine/node.h"
#include "game/board/orientation.h"
#include "game/board/square_color.h"

namespace game {

// One letter cell of the board. Its origin is the cell's centre. It holds the
// answer letter, shows the player's entry and its state by its background,
// takes taps by itself and keeps its locked colour in every frame.
class Square : public engine::Node {
  public:
    Square();

    void select();
    void highlight();
    void unhighlight_squares();
    void _reset_squares();
    void square_complete();
    void square_reset();
    bool is_complete() const { return get_text() == letter_ && locked_; }
    bool is_selected() const { return selected_; }
    bool is_locked() const { return locked_; }
    const std::string& get_letter() const { return letter_; }
    void set_letter(std::string l) { letter_ = std::move(l); }
    const std::string& get_text() const { return text_->text(); }
    void set_text(std::string cha) { text_->set_text(std::move(cha)); }
    Orientation get_orientation() const { return orientation_; }
    void set_orientation(Orientation o) { orientation_ = o; }
    void set_accross_word_true() { accross_word_ = true; }
    void set_down_word_true() { down_word_ = true; }
    bool accross_word() const { return accross_word_; }
    bool down_word() const { return down_word_; }
    int get_accross_word_number() const { return accross_word_number; }
    int get_down_word_number() const { return down_word_number; }
    void set_label_text(std::string t);
    void set_number_text(std::string t);
    const std::string& label_text() const { return label_text_; }
    const std::string& number_text() const { return number_text_; }
    void _switch_orientation();
    void _check_square_complete();
    void _on_Square_input_event(const engine::PointerEvent& event);

    SquareColor color() const { return color_; }
    void set_color(SquareColor c);
    // The background as drawn, as six hex digits.
    std::string color_hex() const;

    int accross_word_number = 0;
    int accross_word_index = 0;
    int down_word_number = 0;
    int down_word_index = 0;

  protected:
    void ready() override;
    void process(double) override { _check_square_complete(); }

  private:
    // The frame and the letter's weight, from selected, locked and the colour.
    void show_state();
    template <class F>
    void for_each_square(F&& f);

    std::string letter_;
    bool selected_ = false;
    bool locked_ = false;
    SquareColor color_ = SquareColor::Plain;
    Orientation orientation_ = Orientation::None;
    bool accross_word_ = false;
    bool down_word_ = false;
    std::string label_text_;
    std::string number_text_;
    engine::Panel* white_;
    engine::Label* text_;
    engine::Label* number_;
};

// A cell without a letter: no behaviour, no state.
class Blank : public engine::Node {
  public:
    Blank();
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
};

}  // namespace game
