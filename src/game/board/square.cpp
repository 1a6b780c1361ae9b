#include "game/board/square.h"

#include "engine/app.h"
#include "game/collection.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kHalf = theme::CELL_DRAWN / 2;
constexpr float kEdge = 1.5f;
constexpr float kWordFrame = 3;
constexpr float kSelectedFrame = 5;
}  // namespace

Square::Square() : Node("Square") {
    white_ = &add<engine::Panel>("White", engine::Vec2{theme::CELL_DRAWN, theme::CELL_DRAWN},
                                 square_fill(SquareColor::Plain), 6);
    white_->set_position({-kHalf, -kHalf});
    white_->set_filter(engine::Control::Filter::Ignore);
    white_->set_border(theme::square_edge, kEdge);

    engine::TextStyle letter_style;
    letter_style.size = 38;
    letter_style.bold = false;  // solved letters turn bold
    letter_style.color = theme::ink;
    text_ = &add<engine::Label>("Text", engine::Vec2{theme::CELL_DRAWN, theme::CELL_DRAWN},
                                std::string{}, letter_style);
    text_->set_position({-kHalf, -kHalf + 3});

    engine::TextStyle number_style;
    number_style.size = 15;
    number_style.color = theme::ink_soft;
    number_style.h = engine::HAlign::Left;
    number_style.v = engine::VAlign::Top;
    number_ = &add<engine::Label>("Number", engine::Vec2{34, 20}, std::string{}, number_style);
    number_->set_position({-kHalf + 4, -kHalf + 2});

    auto& area = add<engine::InputArea>(
        "TapArea", engine::Rect{-theme::CELL / 2, -theme::CELL / 2, theme::CELL, theme::CELL});
    area.on_input.connect([this](const engine::PointerEvent& e) { _on_Square_input_event(e); });
}

void Square::ready() {
    text_->set_text(label_text_);
    number_->set_text(number_text_);
}

void Square::set_label_text(std::string t) {
    label_text_ = std::move(t);
    if (is_inside_tree()) text_->set_text(label_text_);
}

void Square::set_number_text(std::string t) {
    number_text_ = std::move(t);
    if (is_inside_tree()) number_->set_text(number_text_);
}

template <class F>
void Square::for_each_square(F&& f) {
    if (!app()) {
        f(*this);
        return;
    }
    for (engine::Node* n : app()->collection(std::string(collection_name(Collection::Squares)))) {
        if (auto* s = dynamic_cast<Square*>(n)) f(*s);
    }
}

std::string Square::color_hex() const {
    return white_->fill().to_hex();
}

void Square::set_color(SquareColor c) {
    color_ = c;
    white_->set_fill(square_fill(c));
    show_state();
}

void Square::show_state() {
    // A second cue beside the fill, for eyes that tell the four colours
    // apart badly: a heavy dark frame on the square that takes the next
    // letter, a light one round the rest of its word, solved letters in bold.
    if (selected_) {
        white_->set_border(theme::ink, kSelectedFrame);
    } else if (color_ == SquareColor::Highlighted) {
        white_->set_border(theme::accent, kWordFrame);
    } else {
        white_->set_border(theme::square_edge, kEdge);
    }
    text_->style().bold = locked_;
}

void Square::select() {
    _reset_squares();
    selected_ = true;
    set_color(SquareColor::Selected);
}

void Square::highlight() {
    if (!locked_ && !selected_) set_color(SquareColor::Highlighted);
}

void Square::unhighlight_squares() {
    for_each_square([](Square& s) {
        if (!s.selected_ && !s.locked_) s.set_color(SquareColor::Plain);
    });
}

void Square::_reset_squares() {
    for_each_square([](Square& s) {
        s.selected_ = false;
        s.set_color(SquareColor::Plain);
    });
}

void Square::square_complete() {
    set_text(letter_);
    locked_ = true;
    selected_ = false;
    set_color(SquareColor::Locked);
}

void Square::square_reset() {
    set_text("");
    locked_ = false;
    selected_ = false;
    set_color(SquareColor::Plain);
}

void Square::_switch_orientation() {
    if (!(accross_word_ && down_word_)) return;
    if (orientation_ == Orientation::Accross) {
        orientation_ = Orientation::Down;
    } else if (orientation_ == Orientation::Down) {
        orientation_ = Orientation::Accross;
    }
}

void Square::_check_square_complete() {
    if (get_text() == letter_ && locked_) set_color(SquareColor::Locked);
}

void Square::_on_Square_input_event(const engine::PointerEvent& event) {
    if (event.kind != engine::PointerEvent::Kind::Press || event.button != 1) return;
    unhighlight_squares();
    if (selected_) {
        _switch_orientation();
        return;
    }
    _reset_squares();
    selected_ = true;
    show_state();
    // A locked square keeps the plain colour the reset gave it; the per-frame
    // rule paints it locked again while it shows its letter.
    if (!locked_) set_color(SquareColor::Selected);
}

Blank::Blank() : Node("Blank") {}

void Blank::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    canvas.fill_rounded_rect(
        t.map(engine::Rect{-kHalf, -kHalf, theme::CELL_DRAWN, theme::CELL_DRAWN}), 6 * t.scale.y,
        t.paint(theme::blank_cell));
}

}  // namespace game
