#include "game/board/model/board.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

const std::string& at_or_empty(const std::vector<std::string>& list, std::size_t i) {
    static const std::string kNone;
    return i < list.size() ? list[i] : kNone;
}

}  // namespace

// ---- Assembly -----------------------------------------------------------------

Board::Board(const PuzzleDefinition& d)
    : across_clues_(d.accross_clue_list), down_clues_(d.down_clue_list) {
    int max_across = 0;
    int max_down = 0;
    cells_.reserve(d.grid.squares.size());
    for (const LayoutSquare& s : d.grid.squares) {
        Cell& c = cells_.emplace_back();
        c.letter = s.label_text;
        c.number = s.number_text;
        c.position = s.position;
        c.across_number = s.accross_word_number;
        c.across_index = s.accross_word_index;
        c.down_number = s.down_word_number;
        c.down_index = s.down_word_index;
        max_across = std::max(max_across, c.across_number);
        max_down = std::max(max_down, c.down_number);
    }
    // Word n is every cell of number n, in grid order, sorted by letter index.
    auto gather = [this](Orientation o, int count, std::vector<BoardWord>& out) {
        const bool across = o == Orientation::Across;
        const auto& clues = across ? across_clues_ : down_clues_;
        for (int n = 1; n <= count; ++n) {
            BoardWord w;
            w.orientation = o;
            w.number = n;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                if ((across ? cells_[i].across_number : cells_[i].down_number) == n) {
                    w.cells.push_back(i);
                }
            }
            std::stable_sort(w.cells.begin(), w.cells.end(), [&](std::size_t a, std::size_t b) {
                return across ? cells_[a].across_index < cells_[b].across_index
                              : cells_[a].down_index < cells_[b].down_index;
            });
            for (std::size_t i : w.cells)
                w.answer += cells_[i].letter;
            const auto k = static_cast<std::size_t>(n - 1);
            if (k < clues.size()) w.clue = clues[k];
            out.push_back(std::move(w));
        }
    };
    gather(Orientation::Across, max_across, across_);
    gather(Orientation::Down, max_down, down_);
    for (std::size_t k = 0; k < across_.size(); ++k) {
        across_[k].form = at_or_empty(d.accross_forms, k);
        across_[k].note = at_or_empty(d.accross_notes, k);
    }
    for (std::size_t k = 0; k < down_.size(); ++k) {
        down_[k].form = at_or_empty(d.down_forms, k);
        down_[k].note = at_or_empty(d.down_notes, k);
    }
    // Across first, then down: a crossing ends up standing for its down word.
    for (const BoardWord& w : across_) {
        for (std::size_t i : w.cells) {
            cells_[i].orientation = Orientation::Across;
            cells_[i].in_across = true;
        }
    }
    for (const BoardWord& w : down_) {
        for (std::size_t i : w.cells) {
            cells_[i].orientation = Orientation::Down;
            cells_[i].in_down = true;
        }
    }
}

// ---- Lookups --------------------------------------------------------------------

const std::vector<BoardWord>& Board::words(Orientation o) const {
    return o == Orientation::Across ? across_ : down_;
}

std::vector<BoardWord>& Board::words_named(Orientation o) {
    return o == Orientation::Across ? across_ : down_;
}

const std::vector<std::string>& Board::clue_list(Orientation o) const {
    return o == Orientation::Across ? across_clues_ : down_clues_;
}

bool Board::in_word(const BoardWord& w, std::size_t cell) const {
    return std::find(w.cells.begin(), w.cells.end(), cell) != w.cells.end();
}

const BoardWord* Board::word_at(std::size_t cell, Orientation o) const {
    // A cell's word number is its word's place in the list.
    if (cell >= cells_.size()) return nullptr;
    int n = 0;
    if (o == Orientation::Across) {
        n = cells_[cell].across_number;
    } else if (o == Orientation::Down) {
        n = cells_[cell].down_number;
    } else {
        return nullptr;
    }
    const auto& list = words(o);
    if (n < 1 || n > static_cast<int>(list.size())) return nullptr;
    const BoardWord& w = list[static_cast<std::size_t>(n - 1)];
    return in_word(w, cell) ? &w : nullptr;
}

const BoardWord* Board::selected_word() const {
    if (completed_ || !selected_) return nullptr;
    return word_at(*selected_, cells_[*selected_].orientation);
}

std::optional<std::size_t> Board::selected_word_index() const {
    const BoardWord* w = selected_word();
    if (!w) return std::nullopt;
    return static_cast<std::size_t>(w - words(cells_[*selected_].orientation).data());
}

std::optional<std::size_t> Board::first_open_cell(const BoardWord& w) const {
    for (std::size_t i : w.cells) {
        if (!cells_[i].locked) return i;
    }
    return std::nullopt;
}

const BoardWord* Board::first_open_word(Orientation o) const {
    for (const BoardWord& w : words(o)) {
        if (first_open_cell(w)) return &w;
    }
    return nullptr;
}

const BoardWord* Board::last_open_word(Orientation o) const {
    const auto& list = words(o);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (first_open_cell(*it)) return &*it;
    }
    return nullptr;
}

bool Board::word_complete(const BoardWord& w) const {
    return std::all_of(w.cells.begin(), w.cells.end(),
                       [this](std::size_t i) { return cells_[i].entry == cells_[i].letter; });
}

bool Board::current_word_complete(std::size_t cell) const {
    const BoardWord* w = word_at(cell, cells_.at(cell).orientation);
    return w && word_complete(*w);
}

bool Board::all_words_complete() const {
    for (const auto* list : {&across_, &down_}) {
        for (const BoardWord& w : *list) {
            if (!word_complete(w)) return false;
        }
    }
    return true;
}

std::vector<std::size_t> Board::solved_cells() const {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].solved()) out.push_back(i);
    }
    return out;
}

// ---- One cell ---------------------------------------------------------------------

void Board::select(std::size_t i) {
    clear_selection();
    selected_ = i;
    cells_.at(i).color = SquareColor::Selected;
}

void Board::highlight(std::size_t i) {
    Cell& c = cells_.at(i);
    if (!c.locked && selected_ != i) c.color = SquareColor::Highlighted;
}

void Board::unhighlight() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (selected_ != i && !cells_[i].locked) cells_[i].color = SquareColor::Plain;
    }
}

void Board::clear_selection() {
    selected_.reset();
    for (Cell& c : cells_)
        c.color = SquareColor::Plain;
}

void Board::solve(std::size_t i) {
    Cell& c = cells_.at(i);
    c.entry = c.letter;
    unmark(i);
    c.locked = true;
    if (selected_ == i) selected_.reset();
    c.color = SquareColor::Locked;
}

void Board::clear(std::size_t i) {
    Cell& c = cells_.at(i);
    c.entry.clear();
    unmark(i);
    c.locked = false;
    if (selected_ == i) selected_.reset();
    c.color = SquareColor::Plain;
}

void Board::write(std::size_t i, std::string text) {
    cells_.at(i).entry = std::move(text);
    unmark(i);
}

std::optional<std::vector<std::size_t>> Board::check_selected_word() {
    const BoardWord* w = selected_word();
    if (!w) return std::nullopt;
    marks_.resize(cells_.size(), 0);
    const std::pair<Orientation, int> key{w->orientation, w->number};
    if (std::find(checked_.begin(), checked_.end(), key) == checked_.end()) checked_.push_back(key);
    std::vector<std::size_t> out;
    for (std::size_t i : w->cells) {
        const Cell& c = cells_[i];
        if (!c.locked && !c.entry.empty() && c.entry != c.letter) {
            marks_[i] = 1;
            out.push_back(i);
        }
    }
    return out;
}

bool Board::checked(const BoardWord& w) const {
    return std::find(checked_.begin(), checked_.end(), std::pair{w.orientation, w.number}) !=
           checked_.end();
}

void Board::set_orientation(std::size_t i, Orientation o) {
    cells_.at(i).orientation = o;
}

void Board::switch_orientation(std::size_t i) {
    Cell& c = cells_.at(i);
    if (!(c.in_across && c.in_down)) return;
    if (c.orientation == Orientation::Across) {
        c.orientation = Orientation::Down;
    } else if (c.orientation == Orientation::Down) {
        c.orientation = Orientation::Across;
    }
}

void Board::repaint(std::size_t i) {
    if (cells_.at(i).solved()) cells_[i].color = SquareColor::Locked;
}

// ---- The player's moves -------------------------------------------------------------

void Board::tap(std::size_t i) {
    unhighlight();
    if (selected_ == i) {
        switch_orientation(i);
        return;
    }
    clear_selection();
    selected_ = i;
    // A locked cell keeps the plain colour the clearing gave it; the pass
    // paints it locked again while it shows its letter.
    if (!cells_.at(i).locked) cells_[i].color = SquareColor::Selected;
}

LetterResult Board::type_letter(const std::string& letter) {
    if (!selected_) return LetterResult::NoSelection;
    const std::size_t s = *selected_;
    cells_[s].entry = letter;
    unmark(s);
    if (all_words_complete()) {
        finish();
        return LetterResult::BoardFinished;
    }
    if (current_word_complete(s)) {
        next_clue();
        return LetterResult::WordFinished;
    }
    focus_next();
    return LetterResult::Written;
}

void Board::finish() {
    lock_complete_words();
    completed_ = true;
    end_game_ = true;
}

void Board::backspace() {
    focus_previous();
    if (selected_) {
        cells_[*selected_].entry.clear();
        unmark(*selected_);
    }
}

void Board::unmark(std::size_t i) {
    if (i < marks_.size()) marks_[i] = 0;
}

void Board::focus_next() {
    const BoardWord* w = selected_word();
    if (!w) return;
    auto j = std::find(w->cells.begin(), w->cells.end(), *selected_);
    if (j == w->cells.end()) return;
    for (auto k = j + 1; k != w->cells.end(); ++k) {
        if (!cells_[*k].locked) {
            select(*k);
            return;
        }
    }
}

void Board::focus_previous() {
    const BoardWord* w = selected_word();
    if (!w || !cells_[*selected_].entry.empty()) return;
    auto j = std::find(w->cells.begin(), w->cells.end(), *selected_);
    if (j == w->cells.end()) return;
    while (j != w->cells.begin()) {
        --j;
        if (!cells_[*j].locked) {
            select(*j);
            return;
        }
    }
}

void Board::move_to_word(const BoardWord& w, Orientation o, bool show_clue) {
    if (show_clue && w.clue) clue_ = *w.clue;
    if (auto open = first_open_cell(w)) select(*open);
    for (std::size_t i : w.cells) {
        cells_[i].orientation = o;
        highlight(i);
    }
}

// From the last open word of its list, the selection wraps to the other list.
bool Board::last_word_check() {
    if (!selected_) return false;
    const Orientation o = cells_[*selected_].orientation;
    const BoardWord* last = last_open_word(o);
    const BoardWord* first_other = first_open_word(other(o));
    if (!last || !first_other || !in_word(*last, *selected_)) return false;
    select(*first_open_cell(*first_other));
    return true;
}

bool Board::first_word_check() {
    if (!selected_) return false;
    const Orientation o = cells_[*selected_].orientation;
    const BoardWord* first = first_open_word(o);
    const BoardWord* first_other = first_open_word(other(o));
    if (!first || !first_other || !in_word(*first, *selected_)) return false;
    select(*first_open_cell(*first_other));
    return true;
}

void Board::next_clue() {
    if (!selected_) return;
    const Orientation o = cells_[*selected_].orientation;
    const Orientation p = other(o);
    if (last_word_check()) {
        for (std::size_t i : first_open_word(p)->cells) {
            cells_[i].orientation = p;
            highlight(i);
        }
        return;
    }
    auto index = selected_word_index();
    if (!index) return;
    const auto& list = words(o);
    for (std::size_t i = *index + 1; i < list.size(); ++i) {
        if (!word_complete(list[i])) {
            move_to_word(list[i], o, true);
            return;
        }
    }
}

void Board::previous_clue() {
    if (!selected_) return;
    const Orientation o = cells_[*selected_].orientation;
    const Orientation p = other(o);
    if (first_word_check()) {
        move_to_word(*last_open_word(p), p, false);
        return;
    }
    auto index = selected_word_index();
    if (!index) return;
    const auto& list = words(o);
    for (std::size_t i = *index; i-- > 0;) {
        if (!word_complete(list[i])) {
            move_to_word(list[i], o, true);
            return;
        }
    }
}

std::optional<LetterResult> Board::reveal_letter() {
    if (!selected_) return std::nullopt;
    const std::size_t s = *selected_;
    LetterResult r = type_letter(cells_[s].letter);
    solve(s);
    return r;
}

std::optional<WordReveal> Board::start_word_reveal() {
    const BoardWord* w = selected_word();
    if (!w) return std::nullopt;
    WordReveal reveal{cells_[w->cells.front()].orientation, w->cells};
    for (std::size_t i : reveal.cells)
        clear(i);
    select(reveal.cells.front());
    return reveal;
}

LetterResult Board::reveal_word_letter(const WordReveal& reveal, std::size_t i) {
    // Each letter goes into its own cell, whatever was tapped meanwhile.
    const std::size_t target = reveal.cells.at(i);
    if (selected_ != target) select(target);
    cells_[target].orientation = reveal.orientation;
    return type_letter(cells_[target].letter);
}

// ---- The screen's moves ---------------------------------------------------------------

void Board::select_first_word() {
    const BoardWord* w = first_open_word(Orientation::Across);
    if (!w || w->cells.empty()) return;
    select(w->cells.front());
}

void Board::reset() {
    completed_ = false;
    end_game_ = false;
    checked_.clear();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        clear(i);
    select_first_word();
}

void Board::restore(const std::vector<std::size_t>& solved) {
    const std::unordered_set<std::size_t> keep(solved.begin(), solved.end());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        clear(i);
        if (keep.count(i)) solve(i);
    }
    select_first_word();
    completed_ = false;
}

void Board::show_solved() {
    completed_ = true;
    for (std::size_t i = 0; i < cells_.size(); ++i)
        solve(i);
}

// ---- The per-frame pass ------------------------------------------------------------------

void Board::pass() {
    lock_complete_words();
    if (!completed_) highlight_selected_word();
    show_selected_clue();
    paint_locked_cells();
    repaint_cells();
}

void Board::lock_complete_words() {
    if (completed_) return;
    for (const auto* list : {&across_, &down_}) {
        for (const BoardWord& w : *list) {
            if (!word_complete(w)) continue;
            for (std::size_t i : w.cells)
                solve(i);
        }
    }
}

void Board::highlight_selected_word() {
    if (!selected_) return;
    const std::size_t s = *selected_;
    const Orientation o = cells_[s].orientation;
    const BoardWord* w = word_at(s, o);
    if (!w) return;
    for (std::size_t i : w->cells) {
        cells_[i].orientation = o;
        highlight(i);
    }
}

void Board::show_selected_clue() {
    if (!selected_) return;
    const BoardWord* w = word_at(*selected_, cells_[*selected_].orientation);
    if (w && w->clue) clue_ = *w->clue;
}

void Board::paint_locked_cells() {
    if (!completed_) return;
    for (Cell& c : cells_) {
        if (c.locked) c.color = SquareColor::Locked;
    }
}

void Board::repaint_cells() {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        repaint(i);
}

}  // namespace game
