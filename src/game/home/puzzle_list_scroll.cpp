/*
 * Turns pointer events into scrolling while this list's tab is the selected one. A press records
 * the scroll offset and the finger's position, and motion sets the offset from those two origins.
 * The release passes to flick, which reads the samples gathered since the press and starts a tween
 * for each axis.
 */
#include "game/home/puzzle_list_scroll.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/timer.h"
#include "game/home/home.h"

namespace game {

PuzzleListScroll::PuzzleListScroll(const Home& home, int tab, engine::Vec2 size)
    : ScrollContainer("PuzzleListScroll", size), puzzle_tab(tab), home_(home) {
    set_global_input(true);
}

void PuzzleListScroll::input(const engine::PointerEvent& e) {
    if (home_.selected_tab != puzzle_tab) return;
    const std::uint64_t now = app()->platform().ticks_ms();
    using Kind = engine::PointerEvent::Kind;
    if (e.kind == Kind::Press) {
        swiping = true;
        swipe_start = {static_cast<float>(scroll_horizontal()),
                       static_cast<float>(scroll_vertical())};
        swipe_mouse_start = e.position;
        swipe_mouse_times = {now};
        swipe_mouse_positions = {e.position};
    } else if (e.kind == Kind::Motion) {
        if (!swiping) return;
        engine::Vec2 d = e.position - swipe_mouse_start;
        // Measured from the press, not from the previous event: a finger 30 px above its start
        // gives d.y = -30 and an offset 30 greater.
        set_scroll_horizontal(swipe_start.x - d.x);
        set_scroll_vertical(swipe_start.y - d.y);
        swipe_mouse_times.push_back(now);
        swipe_mouse_positions.push_back(e.position);
    } else {
        swipe_mouse_times.push_back(now);
        swipe_mouse_positions.push_back(e.position);
        flick(e.position);
        swiping = false;
    }
}

void PuzzleListScroll::flick(engine::Vec2 release) {
    const engine::Vec2 source{static_cast<float>(scroll_horizontal()),
                              static_cast<float>(scroll_vertical())};
    const std::uint64_t now = swipe_mouse_times.back();
    // The times are unsigned, so within the first 100 ms the subtraction would wrap to a huge
    // cutoff.
    const std::uint64_t cutoff = now >= 100 ? now - 100 : 0;
    // The oldest sample of the unbroken run within the last 100 ms.
    engine::Vec2 start = release;
    // The release itself is the newest sample. If the finger rested for more than 100 ms before
    // lifting, it is the only one in range, d is zero and no flick starts.
    for (std::size_t i = swipe_mouse_times.size(); i-- > 0;) {
        if (swipe_mouse_times[i] < cutoff) break;
        start = swipe_mouse_positions[i];
    }
    const engine::Vec2 d = release - start;
    // A 200 px swipe runs 0.2 s and travels 200 * 0.2 * 15 = 600 px; from 300 px on, the time
    // stays at 0.3 s.
    const double duration = std::min(0.3, static_cast<double>(d.length()) / 1000.0);
    if (duration <= 0) return;
    const double tx = source.x - d.x * duration * 15.0;
    const double ty = source.y - d.y * duration * 15.0;
    add<engine::Tween>(source.x, tx, duration, [this](double v) { set_scroll_horizontal(v); });
    add<engine::Tween>(source.y, ty, duration, [this](double v) { set_scroll_vertical(v); });
}

}  // namespace game
