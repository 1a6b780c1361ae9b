#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/button.h"
#include "engine/label.h"
#include "game/board/pause_popup.h"
#include "game/board/puzzle.h"
#include "game/board/square.h"
#include "game/game_context.h"
#include "game/sounds.h"

namespace game {

class Puzzle_Base;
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

    // View.
    void _on_ZoomInButton_pressed();
    void _on_ZoomOutButton_pressed();

    // Lookups.
    Square* _get_selected_square() const;

    // State, as the rest of the game and the tests read it.
    engine::Node* puzzle = nullptr;
    std::vector<Word> accross_words;
    std::vector<Word> down_words;
    std::vector<std::string> accross_clues;
    std::vector<std::string> down_clues;
    bool completed = false;
    bool end_game = false;
    int zoom_level = 0;

    const std::vector<engine::Node*>& squares() const;
    Puzzle& holder() const { return Puzzle_; }
    engine::Node* blanks_container() const;
    Sounds& sounds() const { return Sounds_; }
    engine::Color clear_color() const override;

  protected:
    void ready() override;

  private:
    void build_layout();
    void fit_holder_area();

    GameContext& ctx_;
    std::vector<engine::Button*> keys_;
    Sounds& Sounds_;
    Puzzle& Puzzle_;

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
};

}  // namespace game
