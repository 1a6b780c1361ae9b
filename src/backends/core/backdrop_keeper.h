#pragma once

#include <cstddef>

namespace core {

// When a canvas that keeps its pixels takes the backdrop of an open popup
// (everything drawn under it, dimmed) as one picture, and when a picture it
// took may stand in for drawing that backdrop again. Only a backdrop that
// came in two frames running is taken, so that one that changes every frame
// (a popup sliding in over a moving screen) costs no read-backs; a picture
// stands only for its own backdrop at the output size it was taken at.
class BackdropKeeper {
  public:
    // This frame's backdrop is `key`'s, on an output of w x h: true when the
    // frame should be drawn whole so that its backdrop is taken.
    bool wants(std::size_t key, int w, int h);
    // At the end of the backdrop in a whole frame: true when it is to be
    // taken now; the canvas says how that went with taken().
    bool due(std::size_t key) const { return state_ == State::Due && key == key_; }
    void taken(bool ok) { state_ = ok ? State::Kept : State::None; }
    bool has(std::size_t key, int w, int h) const {
        return state_ == State::Kept && key == key_ && w == w_ && h == h_;
    }
    // After the picture was lost (a device reset, new fonts).
    void forget() { state_ = State::None; }

  private:
    enum class State { None, Seen, Due, Kept };
    State state_ = State::None;
    std::size_t key_ = 0;
    int w_ = 0;
    int h_ = 0;
};

}  // namespace core
