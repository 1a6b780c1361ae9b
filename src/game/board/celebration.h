#pragma once

#include "engine/node.h"

namespace game {

// The finish, seen: confetti falling over the solved grid and, when the
// puzzle paid its grant, coins flying from the grid to the balance. It only
// draws, above the completion popup, for a moment; it takes no touch.
class Celebration : public engine::Node {
  public:
    static constexpr double kLength = 1.4;  // seconds
    static constexpr int kConfetti = 40;

    Celebration();

    // From now: confetti over `area`, and `coins` coins from `from` to `to`.
    void start(engine::Rect area, engine::Vec2 from, engine::Vec2 to, int coins);
    bool running() const { return running_; }
    int coins() const { return coins_; }
    double elapsed() const { return t_; }
    // Where confetti piece i (from 0 to kConfetti) stands now.
    engine::Rect piece(int i) const;

    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
    bool wants_frames() const override { return running_; }

  protected:
    void process(double dt) override;

  private:
    bool running_ = false;
    double t_ = 0;
    engine::Rect area_{};
    engine::Vec2 from_{}, to_{};
    int coins_ = 0;
};

}  // namespace game
