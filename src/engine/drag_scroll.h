#pragma once

#include <cstdint>
#include <vector>

#include "engine/control.h"

namespace engine {

// A list that draws its own rows and scrolls them up and down under a
// finger: it follows a drag and flicks on when the finger lifts; a press that
// did not move is a tap, handed to `tapped`. The offset is clamped to what
// the content allows. The word book and the completion review are such lists.
class DragScroll : public Control {
  public:
    // A finger that moves less than this is tapping, not dragging.
    static constexpr float TAP_SLOP = 12;

    DragScroll(std::string name, Vec2 size);

    float scroll() const { return scroll_; }
    void set_scroll(float y);
    float max_scroll() const;
    // The offset closest to now at which the content's span [top, bottom)
    // is wholly in view (its top, if the span is taller than the view).
    float scroll_to_show(float top, float bottom) const;
    // Whether that span is wholly in view now.
    bool shows(float top, float bottom) const;
    // Ends a flick where the list stands.
    void stop() { velocity_ = 0; }

    bool gui_input(const PointerEvent& e) override;
    bool holds_pointer() const override { return down_; }
    bool wants_frames() const override { return velocity_ != 0; }

  protected:
    // The height of everything the list holds, in its own units.
    virtual float content_height() const = 0;
    // A tap that did not move, where it landed on the screen.
    virtual void tapped(Vec2 screen_point) = 0;
    void process(double dt) override;

  private:
    float scroll_ = 0;
    float velocity_ = 0;  // logical units a second, while flicked
    bool down_ = false;
    bool dragged_ = false;
    Vec2 press_at_;
    float press_scroll_ = 0;
    // The last moves of the finger, for the flick.
    struct Sample {
        std::uint64_t ms;
        float y;
    };
    std::vector<Sample> samples_;
};

}  // namespace engine
