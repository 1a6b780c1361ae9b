#pragma once

#include "engine/app.h"
#include "game/game_context.h"

namespace game {

// The screen every run starts on and returns to after each puzzle.
class Home : public engine::Screen {
  public:
    explicit Home(GameContext& ctx);
    engine::Color clear_color() const override;
    void back_requested() override;

  private:
    GameContext& ctx_;
};

}  // namespace game
