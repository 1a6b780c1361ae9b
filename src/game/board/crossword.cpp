#include "game/board/crossword.h"

#include <algorithm>

#include "game/catalogue/catalogue.h"
#include "game/collection.h"
#include "game/global.h"
#include "game/screen_id.h"
#include "game/theme.h"

namespace game {

Crossword::Crossword(GameContext& ctx) : Crossword(ctx, ScreenId::Crossword) {}

Crossword::Crossword(GameContext& ctx, ScreenId screen)
    : Screen(screen_key(screen)),
      ctx_(ctx),
      files_(ctx.app.storage()),
      Sounds_(add<Sounds>(CROSSWORD_SOUNDS, "Crossword", ctx.sounds)),
      Puzzle_(add<Puzzle>(ctx.global)),
      practicing_(screen == ScreenId::Practice) {
    build_layout();
    connect_controls();
}

engine::Color Crossword::clear_color() const {
    return theme::background;
}

const std::vector<engine::Node*>& Crossword::squares() const {
    return app()->collection(std::string(collection_name(Collection::Squares)));
}

void Crossword::ready() {
    if (practicing_) {
        ready_practice();
        return;
    }
    settle_unrecorded();
    recorded_at_start_ =
        is_puzzle_already_completed() || ctx_.global.is_unrecorded(ctx_.global.get_puzzle_number());
    _load_adverts();
    show_start_controls();
    show_coins(_load_coins());
    if (!_load_puzzle()) {
        // Nothing to play: back to Home, touching no saved progress.
        wait(0.01, [this] { app()->change_screen(screen_key(ScreenId::Home)); });
        return;
    }
    _select_first_word();
    _check_complete_puzzle_loaded();
    _saved_game_process();
    start_learning();
    open_how_to_if_due();
}

void Crossword::start_learning() {
    log_.emplace(*app());
    learning_.emplace(*log_, board_);
    // Words solved in an earlier visit (restored, or the whole puzzle shown
    // solved) were graded then.
    learning_->settle_locked();
}

// ---- Board assembly --------------------------------------------------------

void Crossword::attach_board(const PuzzleDefinition& def) {
    board_ = Board(def);
    passed_revision_.reset();
    // A word-list grid keeps its blank cells before its squares, a prebuilt
    // one after them; the board's square order is the same either way.
    auto grid = std::make_unique<engine::Node>(def.blanks_first ? "Puzzle_Base" : "Grid");
    grid->set_kept_picture(kSquaresPicture);
    auto add_blanks = [&] {
        blanks_ = &grid->add<engine::Node>("Blanks");
        for (const LayoutPosition& p : def.grid.blank_positions)
            blanks_->add<Blank>().set_position({p.x, p.y});
    };
    if (def.blanks_first) add_blanks();
    for (std::size_t i = 0; i < board_.cells().size(); ++i) {
        grid->add<Square>(board_, i).add_to_collection(collection_name(Collection::Squares));
    }
    if (!def.blanks_first) add_blanks();
    // The grid's origin sits at the holder's origin.
    grid_ = &Puzzle_.add_child(std::move(grid));
}

void Crossword::_generate_puzzle_2(const PuzzleDefinition& def) {
    attach_board(def);
    _set_blanks_state();
}

void Crossword::_generate_puzzle(const PuzzleDefinition& def) {
    attach_board(def);
    // The blanks option does not apply to a prebuilt grid.
    PausePopup_->BlanksCheckButton.hide();
}

void Crossword::_set_blanks_state() {
    // The holder's flag is the run state's option.
    bool disabled = Puzzle_.get_blanks_state();
    app()->print(std::string("blanks_disabled: ") + (disabled ? "True" : "False"));
    if (!disabled) return;
    PausePopup_->BlanksCheckButton.set_pressed(false);
    blanks_->hide();
}

bool Crossword::_load_puzzle() {
    auto def = ctx_.catalogue.get_puzzle_definition(ctx_.global.get_puzzle_number());
    if (!def) return false;
    if (def->blanks_option) {
        _generate_puzzle_2(*def);
    } else {
        _generate_puzzle(*def);
    }
    theme_ = def->theme;
    if (def->zoom_steps > 0) {
        for (int i = 0; i < def->zoom_steps; ++i)
            _on_ZoomInButton_pressed();
    } else {
        for (int i = 0; i < -def->zoom_steps; ++i)
            _on_ZoomOutButton_pressed();
    }
    // The grid's origin lies at the holder's origin, so placing the holder
    // places the grid, whatever the zoom.
    Puzzle_.set_position(
        {static_cast<float>(def->grid_position.x), static_cast<float>(def->grid_position.y)});
    fit_holder_area(*def);
    return true;
}

void Crossword::fit_holder_area(const PuzzleDefinition& def) {
    // The drag area covers the grid and one cell around it.
    float w = 0;
    float h = 0;
    auto cover = [&](const LayoutPosition& p) {
        w = std::max(w, p.x + theme::CELL / 2);
        h = std::max(h, p.y + theme::CELL / 2);
    };
    for (const Cell& c : board_.cells())
        cover(c.position);
    for (const LayoutPosition& p : def.grid.blank_positions)
        cover(p);
    Puzzle_.set_area({-theme::CELL, -theme::CELL, w + 2 * theme::CELL, h + 2 * theme::CELL});
}

// The sound, zoom and clue controls as both boards start: the catalogue's
// and the practice crossword's.
void Crossword::show_start_controls() {
    Sounds_.apply(ctx_.global.get_sound());
    if (!ctx_.global.get_sound()) PausePopup_->SoundsCheckButton.set_pressed(false);
    _set_puzzle_state();
    ZoomInButton->set_opacity(0.5f);
    ZoomOutButton->set_opacity(0.5f);
    NextClueButton->set_opacity(0.7f);
    PrevClueButton->set_opacity(0.7f);
    ClueLabel->set_text("");
}

}  // namespace game
