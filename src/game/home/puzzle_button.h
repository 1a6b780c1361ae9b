#pragma once

#include <optional>
#include <string>

#include "engine/button.h"
#include "engine/control.h"
#include "game/game_context.h"
#include "game/home/puzzle_status.h"
#include "game/sounds.h"

namespace game {

// One puzzle's tile on the Home screen. A tap opens the puzzle, unless the
// finger moved 24 px or more up or down between press and release, which is
// a swipe of the list.
class PuzzleButton : public engine::Control {
  public:
    PuzzleButton(GameContext& ctx, int puzzle, engine::Vec2 size);

    int puzzle() const { return puzzle_; }
    // The tile and its inner button, as the screen's layout sizes them.
    void set_tile_size(engine::Vec2 size);
    void set_button_text(std::string t);
    const std::string& button_text() const { return button_text_; }
    void set_status(PuzzleStatus s);
    PuzzleStatus get_status() const { return status_; }
    void refresh_status();
    void _on_Button_button_down();
    void _on_Button_button_up();
    bool _button_release_valid(engine::Vec2 position) const;

    engine::Button& button() const { return *Button_; }
    // The tint given to a solved puzzle, if any.
    std::optional<engine::Color> tint_color() const { return tint_; }
    void show_marker() { marker_->show(); }
    bool marker_shown() const { return marker_->visible(); }
    Sounds& sounds() const { return *Sounds_; }

  protected:
    void ready() override;

  private:
    GameContext& ctx_;
    int puzzle_;
    std::string button_text_;
    PuzzleStatus status_ = PuzzleStatus::Locked;
    engine::Vec2 mpos_;
    std::optional<engine::Color> tint_;
    engine::Button* Button_;
    engine::Node* marker_;
    Sounds* Sounds_;
};

}  // namespace game
