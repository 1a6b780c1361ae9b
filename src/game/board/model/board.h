#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/board/model/cell.h"
#include "game/catalogue/puzzle_definition.h"

namespace game {

// One answer of the board: its cells in letter order and what the learner
// reads about it.
struct BoardWord {
    Orientation orientation = Orientation::None;
    int number = 0;                  // its place in its list, from 1
    std::vector<std::size_t> cells;  // indices into Board::cells(), in letter order
    std::string answer;
    std::optional<std::string> clue;  // none when the definition gives too few
    std::string form;                 // with ё and stress, "" where the file has none
    std::string note;
};

// What a letter did, for the screen to turn into sounds, saves and popups.
enum class LetterResult {
    NoSelection,    // nothing selected: nothing written
    Written,        // written; the focus moved on where it could
    WordFinished,   // the selected word is complete: the next clue is selected;
                    // its lock comes with the next pass
    BoardFinished,  // every word is complete: the game has ended
};

// The word hint in progress: the word's cells and the direction to write in.
struct WordReveal {
    Orientation orientation = Orientation::None;
    std::vector<std::size_t> cells;
};

// One crossword board as plain data and moves: cells, words, one selection,
// and the completed and end-of-game flags. It knows nothing of screens,
// coins or files; each move says what happened, and the screen that runs it
// plays the sounds, writes the saves and pays the coins.
//
// Every move is decided on the lock state it finds: a word that a letter has
// just finished stays open until the next pass() locks it.
class Board {
  public:
    Board() = default;
    // Assembles the board of a definition from its grid (PuzzleDefinition::grid).
    explicit Board(const PuzzleDefinition& d);

    // ---- What the board holds ----
    const std::vector<Cell>& cells() const { return cells_; }
    const Cell& cell(std::size_t i) const { return cells_.at(i); }
    const std::vector<BoardWord>& across_words() const { return across_; }
    const std::vector<BoardWord>& down_words() const { return down_; }
    // The across list for Across, the down list otherwise.
    const std::vector<BoardWord>& words(Orientation o) const;
    // The clue lists as the definition gives them.
    const std::vector<std::string>& clue_list(Orientation o) const;
    std::optional<std::size_t> selected() const { return selected_; }
    bool completed() const { return completed_; }
    bool end_game() const { return end_game_; }
    // The clue the board shows; "" until one is shown.
    const std::string& clue() const { return clue_; }

    // ---- What changed ----
    // A count that moves whenever anything the board holds for show changes
    // (a cell, the selection, a mark, the clue, the flags), and only then: a
    // screen that drew the board at one count has nothing to redraw at it.
    std::uint64_t revision() const { return revision_; }
    // The count at the last change of what cell i shows: its letter, colour,
    // lock, direction, mark, whether it is selected, or the lock of a word
    // through it (which can turn its е into ё).
    std::uint64_t cell_revision(std::size_t i) const { return cell_revisions_.at(i); }

    // ---- Lookups; none of them changes anything ----
    // The word through a cell in a direction, if it has one.
    const BoardWord* word_at(std::size_t cell, Orientation o) const;
    // The word of the selection in its direction; none while completed.
    const BoardWord* selected_word() const;
    std::optional<std::size_t> selected_word_index() const;
    // The first unlocked cell of a word, empty or not.
    std::optional<std::size_t> first_open_cell(const BoardWord& w) const;
    const BoardWord* first_open_word(Orientation o) const;
    const BoardWord* last_open_word(Orientation o) const;
    bool word_complete(const BoardWord& w) const;
    // The word through the cell in the cell's own direction is complete.
    bool current_word_complete(std::size_t cell) const;
    bool all_words_complete() const;
    // The solved cells, ascending: what saved progress keeps.
    std::vector<std::size_t> solved_cells() const;

    // ---- One cell ----
    // Selects the cell alone, painting every other cell plain first.
    void select(std::size_t i);
    // Tints the cell as part of the selected word, unless locked or selected.
    void highlight(std::size_t i);
    // Plain again: every cell that is neither selected nor locked.
    void unhighlight();
    // No selection, every cell plain.
    void clear_selection();
    // Shows the answer, locks, unselects.
    void solve(std::size_t i);
    // Empty, unlocked, unselected, plain.
    void clear(std::size_t i);
    // What the cell shows, and nothing else.
    void write(std::size_t i, std::string text);
    void set_orientation(std::size_t i, Orientation o);
    // Across to down and back, only where two words cross.
    void switch_orientation(std::size_t i);
    // The locked colour again on a cell that is solved.
    void repaint(std::size_t i);

    // ---- The player's moves ----
    // A press on a cell: selects it, or turns a selected crossing.
    void tap(std::size_t i);
    LetterResult type_letter(const std::string& letter);
    // Clears the selected cell, or from an empty one steps back and clears.
    void backspace();
    void next_clue();
    void previous_clue();
    // Within the selected word, to the next or (from an empty cell) the
    // previous unlocked cell.
    void focus_next();
    void focus_previous();
    // The letter hint: the selected cell's answer typed, then locked.
    // Nothing without a selection.
    std::optional<LetterResult> reveal_letter();
    // The word hint, letter by letter: the selected word cleared and its first
    // cell selected; then each reveal_word_letter(i) writes letter i into its
    // own cell. Nothing without a selected word.
    std::optional<WordReveal> start_word_reveal();
    LetterResult reveal_word_letter(const WordReveal& reveal, std::size_t i);

    // ---- Check word ----
    // Marks each wrong letter of the selected word (written, not locked, not
    // the answer) until it is written again or cleared, and counts the word
    // as checked. Reveals nothing. Nothing without a selected word; else the
    // cells marked now.
    std::optional<std::vector<std::size_t>> check_selected_word();
    bool marked(std::size_t i) const { return i < marks_.size() && marks_[i]; }
    // Whether the word has been checked on this board: it was not solved
    // unaided, whatever the letters say.
    bool checked(const BoardWord& w) const;

    // ---- The screen's moves ----
    // The first cell of the first open across word; nothing if none is open.
    void select_first_word();
    // Every cell cleared, both flags down, the first word selected.
    void reset();
    // Every cell cleared, then the given ones solved; the first word selected
    // and the board in play.
    void restore(const std::vector<std::size_t>& solved);
    // A puzzle the completion record holds: every cell solved, completed set,
    // end_game left as it is.
    void show_solved();

    // ---- The per-frame pass, in its order ----
    void pass();
    // Locks every complete word; not while completed.
    void lock_complete_words();
    void highlight_selected_word();
    void show_selected_clue();
    // Every locked cell in the locked colour; only while completed.
    void paint_locked_cells();
    // Each solved cell takes the locked colour again.
    void repaint_cells();

  private:
    std::vector<BoardWord>& words_named(Orientation o);
    bool in_word(const BoardWord& w, std::size_t cell) const;
    void move_to_word(const BoardWord& w, Orientation o, bool show_clue);
    bool last_word_check();
    bool first_word_check();
    void finish();
    // The one way each field changes, so that the counts move with it.
    void changed(std::size_t i);
    void set_flag(bool& flag, bool on);
    void set_color(std::size_t i, SquareColor color);
    void set_entry(std::size_t i, std::string entry);  // also clears the cell's mark
    void set_locked(std::size_t i, bool locked);
    void set_selected(std::optional<std::size_t> i);
    // Cell i selected in the given colour, every other cell plain.
    void select_as(std::size_t i, SquareColor color);
    bool solved(std::size_t i) const { return cells_[i].locked && right_[i]; }
    void set_clue(const std::string& clue);

    std::vector<Cell> cells_;
    std::vector<BoardWord> across_;
    std::vector<BoardWord> down_;
    std::vector<std::string> across_clues_;
    std::vector<std::string> down_clues_;
    std::optional<std::size_t> selected_;
    bool completed_ = false;
    bool end_game_ = false;
    std::string clue_;
    std::vector<char> marks_;  // per cell: a wrong letter marked by Check word
    // Per cell: whether it shows its answer (entry == letter), kept by
    // set_entry, since every pass asks it of every word.
    std::vector<char> right_;
    std::vector<std::pair<Orientation, int>> checked_;  // words checked, by number
    std::uint64_t revision_ = 1;
    std::vector<std::uint64_t> cell_revisions_;
};

}  // namespace game
