/*
 * Turns a puzzle definition into linked cells and words, then carries out the moves made on them.
 * The constructor fixes the words; after that, words refer to cells by index, and the same index
 * finds a cell's correctness, mark and change count in the parallel vectors. Moves such as typing,
 * tapping and hints go through a few private setters, which keep those vectors and the counts in
 * step. Typing judges words by their letters, while the choice of an open word goes by locks.
 * pass() then brings locks, tints and the clue into line with what the moves left behind.
 */
#include "game/board/model/board.h"

#include <algorithm>
#include <unordered_set>

namespace game {

namespace {

// Lets a form or note list be shorter than the word list: an index past its end gives a shared
// empty string. The result is a reference, so it must not outlive the list; the callers copy it at
// once.
const std::string& at_or_empty(const std::vector<std::string>& list, std::size_t i) {
    static const std::string kNone;
    return i < list.size() ? list[i] : kNone;
}

}  // namespace

// ---- Assembly -----------------------------------------------------------------

Board::Board(const PuzzleDefinition& d)
    : across_clues_(d.accross_clue_list), down_clues_(d.down_clue_list) {
    // The highest number met on the grid sets how many words each list gets. A cell with number 0
    // in a direction joins no word there, since gathering starts at 1.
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
        // A number that no cell carries still gets a word, without cells, so that word n always
        // sits at place n - 1. word_at() and selected_word_index() count on that.
        for (int n = 1; n <= count; ++n) {
            BoardWord w;
            w.orientation = o;
            w.number = n;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                if ((across ? cells_[i].across_number : cells_[i].down_number) == n) {
                    w.cells.push_back(i);
                }
            }
            // Cells that share a letter index keep their grid order, because the sort is stable.
            std::stable_sort(w.cells.begin(), w.cells.end(), [&](std::size_t a, std::size_t b) {
                return across ? cells_[a].across_index < cells_[b].across_index
                              : cells_[a].down_index < cells_[b].down_index;
            });
            for (std::size_t i : w.cells)
                w.answer += cells_[i].letter;
            // Clues pair with words by place: word 3 takes clues[2]. A missing clue stays nullopt,
            // which the clue display skips, whereas a missing form or note becomes "".
            const auto k = static_cast<std::size_t>(n - 1);
            if (k < clues.size()) w.clue = clues[k];
            out.push_back(std::move(w));
        }
    };
    // Every cell starts at the board's current count, so none looks newer than the board itself.
    cell_revisions_.assign(cells_.size(), revision_);
    right_.reserve(cells_.size());
    for (const Cell& c : cells_)
        right_.push_back(c.entry == c.letter);
    // Gathering reads numbers, indices and letters from cells_, so it has to follow the loop that
    // fills them.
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

// Finds the word by its number instead of searching the lists, then confirms that the cell really
// is in it. The pointer leads into across_ or down_, which only the constructor fills, so moves on
// the board do not invalidate it.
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
    // The word lies in the very vector that words() returns for this direction, so the pointer
    // difference is its index.
    return static_cast<std::size_t>(w - words(cells_[*selected_].orientation).data());
}

std::optional<std::size_t> Board::first_open_cell(const BoardWord& w) const {
    for (std::size_t i : w.cells) {
        if (!cells_[i].locked) return i;
    }
    return std::nullopt;
}

// A word counts as open while one of its cells is unlocked, even if all its letters are already
// right.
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

// Reads the letters, not the locks, so a word is complete from the moment its last right letter is
// written. A word without cells counts as complete.
bool Board::word_complete(const BoardWord& w) const {
    return std::all_of(w.cells.begin(), w.cells.end(), [this](std::size_t i) { return right_[i]; });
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
    select_as(i, SquareColor::Selected);
}

// An index out of range throws before anything is painted. Locked cells turn plain here too;
// repaint_cells() gives the solved ones their colour back in the next pass.
void Board::select_as(std::size_t i, SquareColor color) {
    // As clear_selection() and then the cell, without clearing what it sets
    // again, so that a cell's count moves only when it shows something new.
    (void)cells_.at(i);
    for (std::size_t k = 0; k < cells_.size(); ++k)
        set_color(k, k == i ? color : SquareColor::Plain);
    set_selected(i);
}

void Board::highlight(std::size_t i) {
    // An empty selection compares unequal to every index, so without one any unlocked cell can be
    // tinted.
    if (!cells_.at(i).locked && selected_ != i) set_color(i, SquareColor::Highlighted);
}

void Board::unhighlight() {
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (selected_ != i && !cells_[i].locked) set_color(i, SquareColor::Plain);
    }
}

void Board::clear_selection() {
    set_selected(std::nullopt);
    for (std::size_t i = 0; i < cells_.size(); ++i)
        set_color(i, SquareColor::Plain);
}

void Board::solve(std::size_t i) {
    // Every pass solves each complete word again: a solved cell is left as it is.
    const Cell& c = cells_.at(i);
    // Without this exit, a pass would redo the work for each solved cell. All four conditions are
    // needed: a cell that is still selected, marked or painted otherwise has something left to
    // change.
    if (solved(i) && c.color == SquareColor::Locked && selected_ != i && !marked(i)) return;
    // Writing the answer over itself only drops a mark: spared the copy.
    if (!right_[i] || marked(i)) set_entry(i, c.letter);
    set_locked(i, true);
    if (selected_ == i) set_selected(std::nullopt);
    set_color(i, SquareColor::Locked);
}

void Board::clear(std::size_t i) {
    set_entry(i, {});
    set_locked(i, false);
    if (selected_ == i) set_selected(std::nullopt);
    set_color(i, SquareColor::Plain);
}

void Board::write(std::size_t i, std::string text) {
    set_entry(i, std::move(text));
}

// Returns nullopt when no word is selected, but an empty list when the word has no wrong letter.
// For the answer КОТ with К, А and a blank entered, only the cell holding А is returned.
std::optional<std::vector<std::size_t>> Board::check_selected_word() {
    const BoardWord* w = selected_word();
    if (!w) return std::nullopt;
    // marks_ stays empty until the first check, which is why marked() and set_entry() test its
    // size before reading it.
    marks_.resize(cells_.size(), 0);
    const std::pair<Orientation, int> key{w->orientation, w->number};
    // A word is recorded once, by direction and number, since across 1 and down 1 are different
    // words. Checking it again does not move the count for the record.
    if (std::find(checked_.begin(), checked_.end(), key) == checked_.end()) {
        checked_.push_back(key);
        ++revision_;
    }
    std::vector<std::size_t> out;
    for (std::size_t i : w->cells) {
        const Cell& c = cells_[i];
        if (!c.locked && !c.entry.empty() && c.entry != c.letter) {
            // A cell that was already marked is returned again, but its count does not move
            // because it looks the same.
            if (!marks_[i]) changed(i);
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
    if (cells_.at(i).orientation == o) return;
    cells_[i].orientation = o;
    changed(i);
}

void Board::switch_orientation(std::size_t i) {
    Cell& c = cells_.at(i);
    if (!(c.in_across && c.in_down)) return;
    if (c.orientation == Orientation::Across) {
        set_orientation(i, Orientation::Down);
    } else if (c.orientation == Orientation::Down) {
        set_orientation(i, Orientation::Across);
    }
}

void Board::repaint(std::size_t i) {
    if (solved(i)) set_color(i, SquareColor::Locked);
}

// ---- The player's moves -------------------------------------------------------------

void Board::tap(std::size_t i) {
    // The old word's tint goes first: a second tap on a crossing turns it to its other word, whose
    // cells the next pass tints.
    unhighlight();
    if (selected_ == i) {
        switch_orientation(i);
        return;
    }
    // A locked cell keeps the plain colour the clearing gave it; the pass
    // paints it locked again while it shows its letter.
    select_as(i, cells_.at(i).locked ? SquareColor::Plain : SquareColor::Selected);
}

LetterResult Board::type_letter(const std::string& letter) {
    if (!selected_) return LetterResult::NoSelection;
    // The index is copied because finishing a word or moving the focus changes selected_.
    const std::size_t s = *selected_;
    set_entry(s, letter);
    // The whole board is tested before the single word, since the last letter satisfies both and
    // must report the end of the game.
    if (all_words_complete()) {
        finish();
        return LetterResult::BoardFinished;
    }
    // Only the word in the cell's own direction is asked. If the letter completes just the
    // crossing word, the result is Written and the focus moves on; the next pass locks that
    // crossing word.
    if (current_word_complete(s)) {
        next_clue();
        return LetterResult::WordFinished;
    }
    focus_next();
    return LetterResult::Written;
}

void Board::finish() {
    // Locking must come before completed_ is set, because lock_complete_words() does nothing on a
    // completed board.
    lock_complete_words();
    set_flag(completed_, true);
    set_flag(end_game_, true);
}

void Board::backspace() {
    // focus_previous() stays put when the selected cell holds a letter, so that letter is cleared.
    // With К, О and an empty third cell selected, the focus steps to the second cell and О is
    // cleared.
    focus_previous();
    if (selected_) set_entry(*selected_, {});
}

// ---- Changes ----------------------------------------------------------------------------
// Every change of what a cell shows goes through these, so that its count
// moves exactly when something changed.

void Board::changed(std::size_t i) {
    // The cell takes the board's newest count, so cells changed after a given board count are
    // those with a higher one.
    cell_revisions_[i] = ++revision_;
}

void Board::set_flag(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    ++revision_;
}

void Board::set_color(std::size_t i, SquareColor color) {
    if (cells_[i].color == color) return;
    cells_[i].color = color;
    changed(i);
}

void Board::set_entry(std::size_t i, std::string entry) {
    Cell& c = cells_.at(i);
    // The mark is part of what the cell shows, so writing the same letter over a marked one still
    // counts as a change. It is read before the next step wipes it.
    const bool was_marked = marked(i);
    if (i < marks_.size()) marks_[i] = 0;
    if (c.entry == entry && !was_marked) return;
    c.entry = std::move(entry);
    // right_ must follow every new entry, or word_complete() would judge the old letter.
    right_[i] = c.entry == c.letter;
    changed(i);
}

void Board::set_locked(std::size_t i, bool locked) {
    if (cells_[i].locked == locked) return;
    cells_[i].locked = locked;
    changed(i);
    // A word that becomes, or stops being, locked whole may change the е its
    // other cells draw into ё and back: that is when all of them are locked.
    for (Orientation o : {Orientation::Across, Orientation::Down}) {
        const BoardWord* w = word_at(i, o);
        if (!w) continue;
        // Cell i is left out of the test, so locking and unlocking are treated alike. In a word of
        // three, locking the last open cell also moves the counts of the other two; locking the
        // second while the third is open does not.
        const bool rest_locked = std::all_of(w->cells.begin(), w->cells.end(), [&](std::size_t k) {
            return k == i || cells_[k].locked;
        });
        if (!rest_locked) continue;
        for (std::size_t k : w->cells) {
            if (k != i) changed(k);
        }
    }
}

void Board::set_selected(std::optional<std::size_t> i) {
    if (selected_ == i) return;
    // Both the cell that loses the selection and the one that gains it look different, so both
    // counts move.
    if (selected_) changed(*selected_);
    selected_ = i;
    if (selected_) changed(*selected_);
}

void Board::set_clue(const std::string& clue) {
    if (clue_ == clue) return;
    clue_ = clue;
    ++revision_;
}

void Board::focus_next() {
    const BoardWord* w = selected_word();
    if (!w) return;
    auto j = std::find(w->cells.begin(), w->cells.end(), *selected_);
    if (j == w->cells.end()) return;
    // Skips locked cells but not filled ones, and stops at the end of the word without wrapping.
    // With cells 4, 5 and 6 and 5 locked, the focus goes from 4 to 6.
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
    if (show_clue && w.clue) set_clue(*w.clue);
    // Selecting paints every other cell plain, so it has to precede the tinting below. The loop
    // also turns crossings to this word's direction; otherwise the selected cell could still stand
    // for the word that crosses it.
    if (auto open = first_open_cell(w)) select(*open);
    for (std::size_t i : w.cells) {
        set_orientation(i, o);
        highlight(i);
    }
}

// From the last open word of its list, the selection wraps to the other list.
bool Board::last_word_check() {
    // Returns true only after moving the selection. It does not turn the target cell to the other
    // direction; next_clue() does that afterwards.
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
    // first_open_word() returned this word because it has an unlocked cell, so the inner optional
    // holds a value. previous_clue() then moves on from here to the last open word of that list.
    select(*first_open_cell(*first_other));
    return true;
}

void Board::next_clue() {
    if (!selected_) return;
    // The direction is read before last_word_check() moves the selection to a cell that may face
    // the other way.
    const Orientation o = cells_[*selected_].orientation;
    const Orientation p = other(o);
    // A word just finished by typing is not locked yet, so it still counts as open. Finishing the
    // last open across word therefore wraps to the first open down word.
    if (last_word_check()) {
        for (std::size_t i : first_open_word(p)->cells) {
            set_orientation(i, p);
            highlight(i);
        }
        return;
    }
    auto index = selected_word_index();
    if (!index) return;
    const auto& list = words(o);
    // Searches forward for a word with a wrong or missing letter. From index 1, with word 2
    // complete, it goes to 3; if none is left, the selection stays where it is.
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
        // No lock has changed since first_word_check() found an open word in this list, so
        // last_open_word() cannot return null here.
        move_to_word(*last_open_word(p), p, false);
        return;
    }
    auto index = selected_word_index();
    if (!index) return;
    const auto& list = words(o);
    // The index is lowered after the comparison, so from 2 the loop tries 1 and 0 and ends without
    // the unsigned value wrapping. From 0 it does not run.
    for (std::size_t i = *index; i-- > 0;) {
        if (!word_complete(list[i])) {
            move_to_word(list[i], o, true);
            return;
        }
    }
}

std::optional<LetterResult> Board::reveal_letter() {
    if (!selected_) return std::nullopt;
    // Typing usually moves the selection on, so the cell is remembered in order to lock the right
    // one afterwards. If the focus had nowhere to go, solve() also drops the selection.
    const std::size_t s = *selected_;
    LetterResult r = type_letter(cells_[s].letter);
    solve(s);
    return r;
}

std::optional<WordReveal> Board::start_word_reveal() {
    const BoardWord* w = selected_word();
    if (!w) return std::nullopt;
    // The cell list is copied into the reveal, so later taps cannot change which cells the hint
    // fills.
    WordReveal reveal{cells_[w->cells.front()].orientation, w->cells};
    for (std::size_t i : reveal.cells)
        clear(i);
    // Has to follow the clearing, since clear() drops the selection from the cell that holds it.
    // Locked crossings are cleared and unlocked as well.
    select(reveal.cells.front());
    return reveal;
}

LetterResult Board::reveal_word_letter(const WordReveal& reveal, std::size_t i) {
    // Each letter goes into its own cell, whatever was tapped meanwhile.
    const std::size_t target = reveal.cells.at(i);
    if (selected_ != target) select(target);
    // type_letter() asks for completion in the cell's own direction, so a crossing must face the
    // revealed word before its letter is written.
    set_orientation(target, reveal.orientation);
    return type_letter(cells_[target].letter);
}

// ---- The screen's moves ---------------------------------------------------------------

void Board::select_first_word() {
    const BoardWord* w = first_open_word(Orientation::Across);
    if (!w || w->cells.empty()) return;
    select(w->cells.front());
}

void Board::reset() {
    set_flag(completed_, false);
    set_flag(end_game_, false);
    // checked() answers differently once the record is emptied, so the count moves, but only if
    // there was something to empty.
    if (!checked_.empty()) ++revision_;
    checked_.clear();
    for (std::size_t i = 0; i < cells_.size(); ++i)
        clear(i);
    select_first_word();
}

void Board::restore(const std::vector<std::size_t>& solved) {
    // A set makes order and duplicates in the saved list irrelevant, and indices beyond the board
    // are never looked up.
    const std::unordered_set<std::size_t> keep(solved.begin(), solved.end());
    // Solving a cell leaves nothing of what clearing it would have.
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (keep.count(i)) {
            solve(i);
        } else {
            clear(i);
        }
    }
    // Needs the locks set above, since they decide which across word is the first open one.
    select_first_word();
    set_flag(completed_, false);
}

void Board::show_solved() {
    set_flag(completed_, true);
    // Solving the selected cell unselects it, so no selection remains at the end.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        solve(i);
}

// ---- The per-frame pass ------------------------------------------------------------------

void Board::pass() {
    // Locking goes first so that the steps after it see the new locks and any selection it
    // dropped. Repainting goes last to restore the colour that selecting a cell took from solved
    // ones.
    lock_complete_words();
    if (!completed_) highlight_selected_word();
    show_selected_clue();
    paint_locked_cells();
    repaint_cells();
}

void Board::lock_complete_words() {
    if (completed_) return;
    for (const auto* list : {&across_, &down_}) {
        // One sweep is enough: solving a complete word changes no letter, so it cannot make
        // another word complete.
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
    // Turning the whole word to the selection's direction keeps typing on course. A crossing
    // starts out facing down, so without this an across word would switch to the down word when
    // the focus reached it.
    for (std::size_t i : w->cells) {
        set_orientation(i, o);
        highlight(i);
    }
}

void Board::show_selected_clue() {
    if (!selected_) return;
    // Uses word_at() instead of selected_word(), so a cell selected on a completed board still
    // shows its clue. Without a selection the last clue stays.
    const BoardWord* w = word_at(*selected_, cells_[*selected_].orientation);
    if (w && w->clue) set_clue(*w->clue);
}

void Board::paint_locked_cells() {
    if (!completed_) return;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i].locked) set_color(i, SquareColor::Locked);
    }
}

void Board::repaint_cells() {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        repaint(i);
}

}  // namespace game
