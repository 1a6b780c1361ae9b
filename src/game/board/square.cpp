/*
 * Draws one cell of a board out of child nodes and turns presses into board calls. The board owns
 * the cell's state; the square keeps only a copy of what it last drew. The operations write to the
 * board and leave the display alone, and process() calls show() once the cell's revision differs
 * from the one last drawn. Without a board the square shows its label text, its operations do
 * nothing and its getters give neutral values.
 */
#include "game/board/square.h"

#include "game/board/model/drawn_letter.h"
#include "game/theme.h"

namespace game {

namespace {
// The node's origin is the cell's centre, so children are placed from -kHalf, their top left
// corner.
constexpr float kHalf = theme::CELL_DRAWN / 2;
constexpr float kEdge = 1.5f;
constexpr float kWordFrame = 3;
constexpr float kSelectedFrame = 5;
}  // namespace

Square::Square() : Node("Square") {
    // The fill, the thin edge and the hidden mark set up here match the initial shown_ fields, so
    // the first show() of a plain, unselected, unmarked cell has no need to touch them. Change one
    // together with the other.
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
    // Wide enough for two numbers where an across and a down word start in
    // one square ("10/8").
    number_ = &add<engine::Label>("Number", engine::Vec2{42, 20}, std::string{}, number_style);
    number_->set_position({-kHalf + 4, -kHalf + 2});

    // Check word's mark under a wrong letter.
    mark_ = &add<engine::Panel>("CheckMark", engine::Vec2{theme::CELL_DRAWN - 24, 4},
                                theme::check_mark, 2);
    // The bar is 24 narrower than the square and starts 12 in, so 12 stay free at each side; being
    // 4 high and starting 8 above the bottom, it leaves 4 below.
    mark_->set_position({-kHalf + 12, kHalf - 8});
    mark_->set_filter(engine::Control::Filter::Ignore);
    mark_->hide();

    // The tap area is sized by theme::CELL, not by the drawn size. Its handler captures this, so
    // the square must stay at its address while the area can emit.
    auto& area = add<engine::InputArea>(
        "TapArea", engine::Rect{-theme::CELL / 2, -theme::CELL / 2, theme::CELL, theme::CELL});
    area.on_input.connect([this](const engine::PointerEvent& e) { _on_Square_input_event(e); });
}

// The children are built first by the delegated constructor; board_ and index_ must then be set
// before cell() reads through them.
Square::Square(Board& board, std::size_t index) : Square() {
    board_ = &board;
    index_ = index;
    const Cell& c = cell();
    set_position({c.position.x, c.position.y});
}

// Needs a board: callers test board_ first, as there is no check here.
const Cell& Square::cell() const {
    return board_->cell(index_);
}

void Square::ready() {
    if (!board_) {
        text_->set_text(label_text_);
        return;
    }
    // The number is written only here, not in show(), so a number changed later on the board would
    // not reach the label.
    number_->set_text(cell().number);
    show();
}

void Square::set_label_text(std::string t) {
    // Kept even when it cannot be shown yet: ready() puts it on the label once the square starts.
    label_text_ = std::move(t);
    if (is_inside_tree() && !board_) text_->set_text(label_text_);
}

const std::string& Square::number_text() const {
    return board_ ? cell().number : number_->text();
}

bool Square::is_selected() const {
    return board_ && board_->selected() == index_;
}

const std::string& Square::get_letter() const {
    // The getter returns a reference, so the empty result must be an object that outlives the
    // call.
    static const std::string kNone;
    return board_ ? cell().letter : kNone;
}

const std::string& Square::get_text() const {
    return board_ ? cell().entry : text_->text();
}

void Square::set_text(std::string cha) {
    if (board_) board_->write(index_, std::move(cha));
}

Orientation Square::get_orientation() const {
    return board_ ? cell().orientation : Orientation::None;
}

void Square::set_orientation(Orientation o) {
    if (board_) board_->set_orientation(index_, o);
}

std::string Square::color_hex() const {
    return square_fill(color()).to_hex();
}

void Square::show() {
    if (!board_) return;
    const Cell& c = cell();
    const bool selected = is_selected();
    bool redrawn = false;
    // Each part is compared with what is shown and set only on a difference. The shown_ fields are
    // updated at the end, because both this test and the border's still need the old colour.
    if (c.color != shown_color_) white_->set_fill(square_fill(c.color));
    // Selection counts here as well as colour, since it alone can change the border. It is also
    // tested first, so a selected square gets the heavy frame whatever its colour.
    if (c.color != shown_color_ || selected != shown_selected_) {
        // A second cue beside the fill, for eyes that tell the four colours
        // apart badly: a heavy dark frame on the square that takes the next
        // letter, a light one round the rest of its word, solved letters in bold.
        if (selected) {
            white_->set_border(theme::ink, kSelectedFrame);
        } else if (c.color == SquareColor::Highlighted) {
            white_->set_border(theme::accent, kWordFrame);
        } else {
            white_->set_border(theme::square_edge, kEdge);
        }
        redrawn = true;
    }
    const bool marked = board_->marked(index_);
    if (mark_->visible() != marked) {
        mark_->set_visible(marked);
        redrawn = true;
    }
    const std::string_view drawn = drawn_letter_view(*board_, index_);
    if (text_->text() != drawn) {
        text_->set_text(std::string(drawn));
        redrawn = true;
    }
    if (c.locked != shown_locked_) {
        text_->style().bold = c.locked;
        redrawn = true;
    }
    shown_color_ = c.color;
    shown_selected_ = selected;
    shown_locked_ = c.locked;
    // Remembering the revision keeps process() from calling show() again until the cell's count
    // moves.
    shown_revision_ = board_->cell_revision(index_);
    // One pass adds at most one: a cell that changes colour and letter together counts as a single
    // redraw, and a pass that finds no difference adds none.
    if (redrawn) ++redraws_;
}

void Square::select() {
    if (board_) board_->select(index_);
}

void Square::highlight() {
    if (board_) board_->highlight(index_);
}

void Square::unhighlight_squares() {
    if (board_) board_->unhighlight();
}

void Square::_reset_squares() {
    if (board_) board_->clear_selection();
}

void Square::square_complete() {
    if (board_) board_->solve(index_);
}

void Square::square_reset() {
    if (board_) board_->clear(index_);
}

void Square::_switch_orientation() {
    if (board_) board_->switch_orientation(index_);
}

void Square::_check_square_complete() {
    if (board_) board_->repaint(index_);
}

void Square::_on_Square_input_event(const engine::PointerEvent& event) {
    // Only the press of button 1 counts, so the release that follows does not tap a second time.
    if (event.kind != engine::PointerEvent::Kind::Press || event.button != 1) return;
    if (board_) board_->tap(index_);
}

Blank::Blank() : Node("Blank") {}

void Blank::draw(engine::Canvas& canvas, const engine::Transform& t) const {
    // The rectangle is scaled by the transform's map, but the radius is a plain number and has to
    // be scaled by hand.
    canvas.fill_rounded_rect(
        t.map(engine::Rect{-kHalf, -kHalf, theme::CELL_DRAWN, theme::CELL_DRAWN}), 6 * t.scale.y,
        t.paint(theme::blank_cell));
}

}  // namespace game
