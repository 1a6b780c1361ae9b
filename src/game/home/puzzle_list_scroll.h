#pragma once

#include <vector>

#include "engine/scroll_container.h"

namespace game {

class Home;

// A tab's list of puzzle buttons. It reads every pointer event of the screen
// and consumes none, so the button under the finger still gets its press:
// the list follows the finger while it is down and flicks on when it lifts.
class PuzzleListScroll : public engine::ScrollContainer {
  public:
    PuzzleListScroll(const Home& home, int puzzle_tab, engine::Vec2 size);

    int puzzle_tab = 0;
    bool swiping = false;
    engine::Vec2 swipe_start;
    engine::Vec2 swipe_mouse_start;
    std::vector<std::uint64_t> swipe_mouse_times;
    std::vector<engine::Vec2> swipe_mouse_positions;

    void input(const engine::PointerEvent& e) override;

  private:
    void flick(engine::Vec2 release);
    const Home& home_;
};

}  // namespace game
