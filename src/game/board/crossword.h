#pragma once

#include <tuple>

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/timer.h"
#include "game/board/level_complete_popup.h"
#include "game/board/pause_popup.h"
#include "game/board/pinch_camera.h"
#include "game/board/puzzle.h"
#include "game/board/reveal_popup.h"
#include "game/board/square.h"
#include "game/game_context.h"
#include "game/save_files.h"
#include "game/sounds.h"

namespace game {

class Puzzle_Base;
}  // namespace game
namespace ads {
class AdService;
}
namespace game {
struct GridLayout;

using Word = std::vector<Square*>;

// The Crossword screen: the board, its keyboard and its popups. The rules of
// the board live here and on the squares; the layout only places controls.
class Crossword : public engine::Screen {
  public:
    explicit Crossword(GameContext& ctx);

    // Board assembly.
    void _generate_puzzle_2(Puzzle_Base& puzzle);
    void _generate_puzzle(engine::Node& puzzle);
    void _set_orientations();
    static Word& _accross_word_numeric_sort(Word& list);
    static Word& _down_word_numeric_sort(Word& list);
    void _set_blanks_state();
    // Builds the run state's puzzle; false when the number has no definition.
    bool _load_puzzle();

    // Selection, highlight and clue navigation.
    Square* _get_selected_square() const;
    const Word* _get_selected_word() const;
    std::optional<int> _get_selected_word_number() const;
    static Square* _get_open_square(const Word& word);
    static const Word* _get_open_word(const std::vector<Word>& list);
    static const Word* _get_first_open_word(const std::vector<Word>& list) {
        return _get_open_word(list);
    }
    static const Word* _get_reverse_open_word(const std::vector<Word>& list);
    static const Word* _get_last_open_word(const std::vector<Word>& list) {
        return _get_reverse_open_word(list);
    }
    void _select_first_word();
    void _highlight_word();
    void _change_clue();
    void _focus_next_square();
    void _focus_previous_square();
    void _on_NextClueButton_pressed();
    void _on_PrevClueButton_pressed();
    bool _last_word_check();
    bool _first_word_check();
    void _play_keypress_sound();

    // Letter entry and completion.
    void _key_press(const std::string& letter);
    void _on_Backspace_pressed();
    static bool _check_word_complete(const Word& word);
    bool _check_current_word_complete(const Square& square) const;
    bool _end_game_check() const;
    void _end_game();
    void save_game();
    void _word_check();
    void _color_locked_squares();

    // View.
    void _on_ZoomInButton_pressed();
    void _on_ZoomOutButton_pressed();
    void _set_puzzle_state();
    void _on_ZoomCheckButton_toggled(bool button_pressed);

    // Pause popup and leaving.
    void _on_MenuKey_pressed();
    void _on_SoundsCheckButton_pressed();
    void _on_BlanksCheckButton_toggled(bool button_pressed);
    void _on_ResetButton_pressed();
    void _reset_puzzle();
    void _on_PCBackButton_pressed();
    void _on_LCCBackButton_pressed() { _on_PCBackButton_pressed(); }
    void back_requested() override;
    // Saves what leaving would save, since nothing runs after it.
    void close_requested() override;

    // Saved progress and the completion record.
    void _saved_game_process();
    bool _check_if_saved_puzzle();
    std::vector<std::string> _load_saved_puzzle() const;
    void _setup_loaded_squares(const std::vector<std::string>& list);
    void _check_complete_puzzle_loaded();
    void _auto_complete_puzzle();
    void _load_adverts();
    std::vector<int> _get_completed_squares() const;
    // True when the saved progress holds the board as given.
    bool _save_puzzle(const std::vector<int>& squares);
    void _delete_saved_game();
    bool is_puzzle_already_completed() const;
    void _increase_coins();
    // Writes the finished puzzle into the completion record at once, so that
    // quitting at the completion popup keeps it.
    bool _record_completion();

    // Hints and the reward video.
    void _on_CoinsButton_pressed();
    void _on_RevealLetterButton_pressed();
    void _on_RevealWordButton_pressed();
    void _virtual_key_press(const std::string& letter);
    void _on_RCVideoButton_pressed();
    void _on_VideoLoadTimer_timeout();
    void _save_coins(std::int64_t balance);
    ads::AdService& ads() const { return *ads_; }
    std::int64_t _load_coins() const { return files_.load_coins(); }

    // State, as the rest of the game and the tests read it.
    engine::Node* puzzle = nullptr;
    std::vector<Word> accross_words;
    std::vector<Word> down_words;
    std::vector<std::string> accross_clues;
    std::vector<std::string> down_clues;
    // The learner's forms and notes of the words, parallel to the clues.
    std::vector<std::string> accross_forms, down_forms, accross_notes, down_notes;
    bool completed = false;
    bool end_game = false;
    int zoom_level = 0;

    const std::vector<engine::Node*>& squares() const;
    Puzzle& holder() const { return Puzzle_; }
    engine::Node* blanks_container() const;
    Sounds& sounds() const { return Sounds_; }
    engine::Color clear_color() const override;
    void text_input(const engine::TextEvent& e) override;
    void key_input(const engine::KeyEvent& e) override;
    void layout(const engine::View& view) override;

  protected:
    void ready() override;
    void process(double) override;

  private:
    void build_layout();
    void connect_controls();
    void fit_holder_area();
    // The word through a square in an orientation, if it has one.
    const Word* word_of(const Square& s, Orientation orientation) const;
    const std::vector<Word>& list_named(Orientation orientation) const;
    const std::vector<std::string>& clues_named(Orientation orientation) const;
    void move_to_word(const Word& w, Orientation orientation, bool show_clue);
    void after_finished_word();
    // A letter into the selected square and what follows from it.
    void write_letter(const std::string& letter, bool sounds);
    void go_home_after(double seconds);
    bool any_popup_open() const;
    void connect_hints();
    bool show_interstitial_if_loaded();
    bool reveal_popup_visible() const;
    void hide_reveal_popup();
    void reveal_letter(Word word, Orientation orientation, std::size_t i);
    // Takes a hint's price once what it bought is saved: with the board
    // finished, or its progress written. Otherwise nothing is taken.
    void charge_hint(std::int64_t price);
    // Finishes of earlier visits whose record failed, tried again.
    void settle_unrecorded();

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
    // Whether the completion record held the puzzle when this visit began.
    bool recorded_at_start_ = false;
    // Coins that running word hints will take once their last letter is in.
    std::int64_t owed_coins_ = 0;

  public:
    // Controls reached by name.
    engine::Label* ClueLabel = nullptr;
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
    RevealPopupg* RevealPopupg_ = nullptr;
    engine::Timer* VideoLoadTimer = nullptr;
};

}  // namespace game
