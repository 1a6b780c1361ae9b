#pragma once

#include <cstddef>

#include "engine/label.h"

namespace game {

// The number of words due today on a small round badge at the corner of the
// menu button. It takes no touch, so the button under it works as before;
// it hides while nothing is due.
class DueBadge : public engine::Label {
  public:
    DueBadge();
    void set_count(std::size_t due);
    void draw(engine::Canvas& canvas, const engine::Transform& t) const override;
};

}  // namespace game
