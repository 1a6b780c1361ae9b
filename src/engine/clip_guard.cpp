/*
 * Counts each push before forwarding it, and drops a pop without a push, keeping depth_ from going
 * negative.
 */
#include "engine/clip_guard.h"

#include "engine/debug_check.h"

namespace engine {

void ClipGuard::push_clip(Rect r) {
    ++depth_;
    inner_.push_clip(r);
}

void ClipGuard::pop_clip() {
    ENGINE_CHECK(depth_ > 0, "pop_clip() without its push_clip()");
    if (depth_ == 0) return;
    --depth_;
    inner_.pop_clip();
}

}  // namespace engine
