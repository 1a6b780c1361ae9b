/*
 * Remembers one backdrop: a new key or size is only noted, a repeat asks for its capture, a kept
 * one asks nothing.
 */
#include "backends/core/backdrop_keeper.h"

namespace core {

bool BackdropKeeper::wants(std::size_t key, int w, int h) {
    const bool same = key == key_ && w == w_ && h == h_;
    if (same && state_ == State::Kept) return false;
    if (same && state_ != State::None) {
        state_ = State::Due;
        return true;
    }
    key_ = key;
    w_ = w;
    h_ = h;
    state_ = State::Seen;
    return false;
}

}  // namespace core
