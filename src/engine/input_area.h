#pragma once

#include "engine/control.h"
#include "engine/node.h"

namespace engine {

// A region of the world that hears pointer events no control took: every
// area under the pointer hears them, and hears the pointer enter and leave.
class InputArea : public Node {
  public:
    InputArea(std::string name, Rect local);

    Rect local_rect() const { return rect_; }
    void set_local_rect(Rect r);
    bool hit(Vec2 screen_point) const;
    InputArea* as_input_area() override { return this; }

    Signal<const PointerEvent&> on_input;
    Signal<> on_entered;
    Signal<> on_exited;

  private:
    Rect rect_;
};

}  // namespace engine
