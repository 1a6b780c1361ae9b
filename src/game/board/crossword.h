#pragma once

#include <tuple>

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/timer.h"
#include "game/board/celebration.h"
#include "game/board/how_to_popup.h"
#include "game/board/level_complete_popup.h"
#include "game/board/model/board.h"
#include "game/board/model/lock_watch.h"
#include "game/board/pause_popup.h"
#include "game/board/pinch_camera.h"
#include "game/board/puzzle.h"
#include "game/board/reveal_popup.h"
#include "game/board/square.h"
#include "game/board/word_card.h"
#include "game/catalogue/puzzle_definition.h"
#include "game/game_context.h"
#include "game/memory/board_learning.h"
#include "game/memory/learning_log.h"
#include "game/practice/practice_session.h"
#include "game/save_files.h"
#include "game/screen_id.h"
#include "game/sounds.h"

namespace ads {
class AdService;
}
namespace game {

// The Crossword screen: the board's model (Board) under its squares, the
// keyboard and the popups. The rules live in the model; the operations below
// carry the names the screen has always had, as thin calls into it, and turn
// what a move reports into sounds, popups, saves and coin writes.
class Crossword : public engine::Screen {
  public:
    explicit Crossword(GameContext& ctx);
    // The same board as a practice crossword (ScreenId::Practice): composed
    // on the device from the words due today, with its own rules: no coins,
    // no ads, no saved progress and no record, free hints that cost a word
    // its grade, and a review of the grades at the end.
    Crossword(GameContext& ctx, ScreenId screen);

    bool practicing() const { return practicing_; }
    // Today's practice crossword, while practicing and once composed.
    const PracticeSession* practice() const { return practice_ ? &*practice_ : nullptr; }
    const LearningLog* log() const { return log_ ? &*log_ : nullptr; }

    // The board as it stands.
    const Board& board() const { return board_; }
    // What this visit has taught: each word's grade as it locked.
    const BoardLearning* learning() const { return learning_ ? &*learning_ : nullptr; }
    // The grid of squares and blank cells on the holder; none without a puzzle.
    engine::Node* puzzle() const { return grid_; }
    engine::Node* blanks_container() const { return blanks_; }
    // The squares in the board's square order.
    const std::vector<engine::Node*>& squares() const;
    Square* _get_selected_square() const;
    int zoom_level() const { return zoom_level_; }
    Puzzle& holder() const { return Puzzle_; }
    Sounds& sounds() const { return Sounds_; }
    ads::AdService& ads() const { return *ads_; }

    // What the player does, as the controls do it.
    void _key_press(const std::string& letter);
    void _on_ResetButton_pressed();
    void _on_RevealLetterButton_pressed();
    void _on_RevealWordButton_pressed();
    void _on_CheckWordButton_pressed();
    // The completion record's automatic finish of a solved puzzle.
    void _auto_complete_puzzle();
    // The saved progress: the solved squares' positions, and their writing.
    std::vector<int> _get_completed_squares() const;
    // True when the saved progress holds the board as given.
    bool _save_puzzle(const std::vector<int>& squares);

    engine::Color clear_color() const override;
    void text_input(const engine::TextEvent& e) override;
    void key_input(const engine::KeyEvent& e) override;
    void back_requested() override;
    // Saves what leaving would save, when the game may end with no leaving.
    void keep_progress() override;
    void layout(const engine::View& view) override;

  protected:
    void ready() override;
    void process(double) override;

  private:
    // Board assembly: one path for both grid formats; what differs between
    // them is data of the definition.
    void _generate_puzzle_2(const PuzzleDefinition& def);
    void _generate_puzzle(const PuzzleDefinition& def);
    void _set_blanks_state();
    // Builds the run state's puzzle; false when the number has no definition.
    bool _load_puzzle();
    // The board's model and its squares and blank cells on the holder.
    void attach_board(const PuzzleDefinition& def);
    void fit_holder_area(const PuzzleDefinition& def);

    // The per-frame pass and selection and clue navigation.
    void _word_check();
    void _highlight_word();
    void _change_clue();
    void _color_locked_squares();
    void _select_first_word();
    void _on_NextClueButton_pressed();
    void _on_PrevClueButton_pressed();
    void _play_keypress_sound();
    // The clue the board shows, into ClueLabel.
    void show_clue();

    // Letter entry and completion.
    void _on_Backspace_pressed();
    void _virtual_key_press(const std::string& letter);
    // What a letter did: the sounds, the save after a finished word, the end.
    void after_letter(LetterResult result, bool sounds);
    void after_finished_word();
    void _end_game();
    void save_game();

    // View.
    void _on_ZoomInButton_pressed();
    void _on_ZoomOutButton_pressed();
    void _set_puzzle_state();
    void _on_ZoomCheckButton_toggled(bool button_pressed);

    // Pause popup and leaving.
    void _on_MenuKey_pressed();
    void _on_SoundsCheckButton_pressed();
    void _on_BlanksCheckButton_toggled(bool button_pressed);
    void _reset_puzzle();
    void _on_PCBackButton_pressed();
    void _on_LCCBackButton_pressed() { _on_PCBackButton_pressed(); }
    void go_home_after(double seconds);
    bool any_popup_open() const;
    // The how-to of a first run's first board, once nothing else is open.
    void open_how_to_if_due();

    // Saved progress and the completion record.
    void _saved_game_process();
    bool _check_if_saved_puzzle();
    std::vector<std::string> _load_saved_puzzle() const;
    void _setup_loaded_squares(const std::vector<std::string>& list);
    void _check_complete_puzzle_loaded();
    void _delete_saved_game();
    bool is_puzzle_already_completed() const;
    // Writes the finished puzzle into the completion record at once, so that
    // quitting at the completion popup keeps it.
    bool _record_completion();
    // Finishes of earlier visits whose record failed, tried again.
    void settle_unrecorded();

    // Coins, hints and the ads.
    void _load_adverts();
    void _on_CoinsButton_pressed();
    void _on_RCVideoButton_pressed();
    void _on_VideoLoadTimer_timeout();
    std::int64_t _load_coins() const { return files_.load_coins(); }
    // Writes the balance and, once it is written, shows it.
    bool _save_coins(std::int64_t balance);
    // The one place the coin label is set.
    void show_coins(std::int64_t balance);
    // A grant, unless the record held the puzzle when the visit began.
    void _increase_coins(std::int64_t amount);
    // Takes a hint's price once what it bought is saved: with the board
    // finished, or its progress written. Otherwise nothing is taken.
    void charge_hint(std::int64_t price);
    void reveal_word_letter(WordReveal reveal, std::size_t i);
    void connect_hints();
    bool show_interstitial_if_loaded();
    bool reveal_popup_visible() const;
    void hide_reveal_popup();

    void build_layout();
    void connect_controls();

    GameContext& ctx_;
    SaveFiles files_;
    std::string theme_;
    std::vector<engine::Button*> keys_;
    // The layout's unnamed parts: the top bar, its title, the keyboard's
    // panel and the clue's background.
    std::tuple<engine::Control*, engine::Control*, engine::Control*, engine::Control*>
        layout_parts_{};
    Sounds& Sounds_;
    Puzzle& Puzzle_;
    ads::AdService* ads_ = nullptr;
    Board board_;
    // The board's count when the per-frame pass last ran; none for a new board.
    std::optional<std::uint64_t> passed_revision_;
    // The squares, the keys, the top bar and the clue row are each drawn as
    // one picture, which the page keeps as pixels: many shapes and texts,
    // of which a frame changes few.
    static constexpr int kSquaresPicture = 1;
    static constexpr int kKeysPicture = 2;
    static constexpr int kBarPicture = 3;
    static constexpr int kClueRowPicture = 4;
    engine::Node* grid_ = nullptr;
    engine::Node* blanks_ = nullptr;
    int zoom_level_ = 0;
    // Whether the completion record held the puzzle when this visit began.
    bool recorded_at_start_ = false;
    // The words locked since the last pass, for the word card.
    LockWatch locks_;
    void show_word_card();
    // The finish seen; `coins` granted by it fly to the balance.
    void celebrate(int coins);
    // Coins that running word hints will take once their last letter is in.
    std::int64_t owed_coins_ = 0;
    // The memory of words, and the grades of this board's words; made once
    // the board is built, and kept as long as it.
    std::optional<LearningLog> log_;
    std::optional<BoardLearning> learning_;
    void start_learning();
    // Practice: the crossword composed and built; false when none could be.
    bool _load_practice();
    void show_start_controls();
    void ready_practice();
    void end_practice();
    void show_streak();
    bool practicing_ = false;
    std::optional<PracticeSession> practice_;

  public:
    // Controls reached by name.
    engine::Label* ClueLabel = nullptr;
    // The selected word's number, direction and length, on a tab by the clue.
    engine::Panel* PlaceTag = nullptr;
    engine::Label* PlaceLabel = nullptr;
    engine::Button* CoinsButton = nullptr;
    engine::Button* ZoomInButton = nullptr;
    engine::Button* ZoomOutButton = nullptr;
    engine::Button* NextClueButton = nullptr;
    engine::Button* PrevClueButton = nullptr;
    engine::Button* MenuKey = nullptr;
    engine::Button* Backspace = nullptr;
    PausePopup* PausePopup_ = nullptr;
    LevelCompletePopup* LevelCompletePopup_ = nullptr;
    PinchCamera* PinchCamera_ = nullptr;
    WordCard* WordCard_ = nullptr;
    RevealPopupg* RevealPopupg_ = nullptr;
    HowToPopup* HowToPopup_ = nullptr;
    Celebration* Celebration_ = nullptr;
    engine::Timer* VideoLoadTimer = nullptr;
};

}  // namespace game
