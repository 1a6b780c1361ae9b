#include "game/board/crossword.h"

#include <algorithm>

#include "game/board/puzzle_base.h"
#include "game/catalogue/catalogue.h"
#include "game/collection.h"
#include "game/global.h"
#include "game/screen_id.h"
#include "game/theme.h"

namespace game {

Crossword::Crossword(GameContext& ctx)
    : Screen(screen_key(ScreenId::Crossword)),
      ctx_(ctx),
      files_(ctx.app.storage()),
      Sounds_(add<Sounds>(CROSSWORD_SOUNDS, "Crossword", ctx.sounds)),
      Puzzle_(add<Puzzle>()) {
    build_layout();
    connect_controls();
}

engine::Color Crossword::clear_color() const {
    return theme::background;
}

const std::vector<engine::Node*>& Crossword::squares() const {
    return app()->collection(std::string(collection_name(Collection::Squares)));
}

engine::Node* Crossword::blanks_container() const {
    if (!puzzle || puzzle->child_count() == 0) return nullptr;
    // A word-list grid keeps its blanks first, a prebuilt one last.
    if (dynamic_cast<Puzzle_Base*>(puzzle)) return &puzzle->child(0);
    return &puzzle->child(puzzle->child_count() - 1);
}

void Crossword::ready() {
    settle_unrecorded();
    recorded_at_start_ =
        is_puzzle_already_completed() || ctx_.global.is_unrecorded(ctx_.global.get_puzzle_number());
    _load_adverts();
    Sounds_.apply(ctx_.global.get_sound());
    if (!ctx_.global.get_sound()) PausePopup_->SoundsCheckButton.set_pressed(false);
    _set_puzzle_state();
    ZoomInButton->set_opacity(0.5f);
    ZoomOutButton->set_opacity(0.5f);
    NextClueButton->set_opacity(0.7f);
    PrevClueButton->set_opacity(0.7f);
    ClueLabel->set_text("");
    CoinsButton->set_text(std::to_string(_load_coins()));
    if (!_load_puzzle()) {
        // Nothing to play: back to Home, touching no saved progress.
        wait(0.01, [this] { app()->change_screen(screen_key(ScreenId::Home)); });
        return;
    }
    _select_first_word();
    _check_complete_puzzle_loaded();
    _saved_game_process();
}

// ---- Board assembly --------------------------------------------------------

Word& Crossword::_accross_word_numeric_sort(Word& list) {
    std::stable_sort(list.begin(), list.end(), [](const Square* a, const Square* b) {
        return a->accross_word_index < b->accross_word_index;
    });
    return list;
}

Word& Crossword::_down_word_numeric_sort(Word& list) {
    std::stable_sort(list.begin(), list.end(), [](const Square* a, const Square* b) {
        return a->down_word_index < b->down_word_index;
    });
    return list;
}

namespace {

// Steps 2 to 4 of assembly over the children [first, last): squares join
// "SQUARES", take their letter out of the display, and form the words.
void assemble(engine::Node& grid, std::size_t first, std::size_t last,
              std::vector<Word>& accross_words, std::vector<Word>& down_words) {
    std::vector<Square*> seen;
    int max_accross = 0;
    int max_down = 0;
    for (std::size_t i = first; i < last; ++i) {
        auto* s = dynamic_cast<Square*>(&grid.child(i));
        if (!s) continue;
        s->add_to_collection(collection_name(Collection::Squares));
        s->set_letter(s->get_text());
        s->set_text("");
        max_accross = std::max(max_accross, s->get_accross_word_number());
        max_down = std::max(max_down, s->get_down_word_number());
        seen.push_back(s);
    }
    for (int n = 1; n <= max_accross; ++n) {
        Word w;
        for (Square* s : seen) {
            if (s->get_accross_word_number() == n) w.push_back(s);
        }
        accross_words.push_back(std::move(Crossword::_accross_word_numeric_sort(w)));
    }
    for (int n = 1; n <= max_down; ++n) {
        Word w;
        for (Square* s : seen) {
            if (s->get_down_word_number() == n) w.push_back(s);
        }
        down_words.push_back(std::move(Crossword::_down_word_numeric_sort(w)));
    }
}

}  // namespace

void Crossword::_generate_puzzle_2(Puzzle_Base& grid) {
    grid.set_position({0, 0});
    assemble(grid, 1, grid.child_count(), accross_words, down_words);
    _set_orientations();
    _set_blanks_state();
}

void Crossword::_generate_puzzle(engine::Node& grid) {
    grid.set_position({0, 0});
    assemble(grid, 0, grid.child_count() == 0 ? 0 : grid.child_count() - 1, accross_words,
             down_words);
    _set_orientations();
    // The blanks option does not apply to a prebuilt grid.
    PausePopup_->BlanksCheckButton.hide();
}

void Crossword::_set_orientations() {
    for (auto& w : accross_words) {
        for (Square* s : w) {
            s->set_orientation(Orientation::Accross);
            s->set_accross_word_true();
        }
    }
    for (auto& w : down_words) {
        for (Square* s : w) {
            s->set_orientation(Orientation::Down);
            s->set_down_word_true();
        }
    }
}

void Crossword::_set_blanks_state() {
    bool disabled = ctx_.global.get_blanks_disabled();
    app()->print(std::string("blanks_disabled: ") + (disabled ? "True" : "False"));
    if (!disabled) return;
    PausePopup_->BlanksCheckButton.set_pressed(false);
    Puzzle_.set_blanks_state(true);
    puzzle->child(0).hide();
}

namespace {

// A fresh copy of a prebuilt layout: its squares in the layout's order, then
// its blank cells as the last child.
std::unique_ptr<engine::Node> build_layout_grid(const GridLayout& layout) {
    auto grid = std::make_unique<engine::Node>("Grid");
    for (const LayoutSquare& ls : layout.squares) {
        auto& s = grid->add<Square>();
        s.set_label_text(ls.label_text);
        s.set_number_text(ls.number_text);
        s.accross_word_number = ls.accross_word_number;
        s.accross_word_index = ls.accross_word_index;
        s.down_word_number = ls.down_word_number;
        s.down_word_index = ls.down_word_index;
        s.set_position({ls.position.x, ls.position.y});
    }
    auto& blanks = grid->add<engine::Node>("Blanks");
    for (const LayoutPosition& p : layout.blank_positions) {
        blanks.add<Blank>().set_position({p.x, p.y});
    }
    return grid;
}

}  // namespace

bool Crossword::_load_puzzle() {
    auto def = ctx_.catalogue.get_puzzle_definition(ctx_.global.get_puzzle_number());
    if (!def) return false;
    if (def->grid_layout) {
        auto grid = build_layout_grid(*def->grid_layout);
        puzzle = &Puzzle_.add_child(std::move(grid));
        _generate_puzzle(*puzzle);
    } else {
        auto builder = std::make_unique<Puzzle_Base>();
        builder->fill_accross_words(def->accross_words);
        builder->fill_down_words(def->down_words, static_cast<int>(def->accross_words.size()));
        if (def->blanks) {
            builder->fill_blanks(*def->blanks);
        } else if (def->auto_fill_size) {
            builder->auto_fill_blanks(def->auto_fill_size->width, def->auto_fill_size->height);
        }
        auto& grid = static_cast<Puzzle_Base&>(Puzzle_.add_child(std::move(builder)));
        puzzle = &grid;
        _generate_puzzle_2(grid);
    }
    accross_clues.insert(accross_clues.end(), def->accross_clue_list.begin(),
                         def->accross_clue_list.end());
    down_clues.insert(down_clues.end(), def->down_clue_list.begin(), def->down_clue_list.end());
    theme_ = def->theme;
    accross_forms = def->accross_forms;
    down_forms = def->down_forms;
    accross_notes = def->accross_notes;
    down_notes = def->down_notes;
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
    fit_holder_area();
    return true;
}

void Crossword::fit_holder_area() {
    // The drag area covers the grid and one cell around it.
    float w = 0;
    float h = 0;
    for (engine::Node* n : squares()) {
        w = std::max(w, n->position().x + theme::CELL / 2);
        h = std::max(h, n->position().y + theme::CELL / 2);
    }
    if (engine::Node* b = blanks_container()) {
        for (const auto& c : b->children()) {
            w = std::max(w, c->position().x + theme::CELL / 2);
            h = std::max(h, c->position().y + theme::CELL / 2);
        }
    }
    Puzzle_.set_area({-theme::CELL, -theme::CELL, w + 2 * theme::CELL, h + 2 * theme::CELL});
}

}  // namespace game
