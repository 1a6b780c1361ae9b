#pragma once

#include <cstdint>
#include <string>

#include "backends/sdl/renderer_choice.h"
#include "engine/app.h"

namespace sdl {

struct WindowOptions {
    std::string title;
    // The window's first size; the picture keeps its 540 x 960 proportions
    // inside it, with bars on the sides that are too long.
    int width = 540;
    int height = 960;
    RendererKind renderer = RendererKind::Automatic;
    // Leaves after this many frames were shown (0: when the app quits);
    // for start-up timing and smoke runs.
    std::uint64_t max_frames = 0;
};

// Opens the window and runs the app in it until the app quits. Frames run at
// 60 a second while the app wants them; otherwise the loop sleeps until the
// next input or the app's next wait. 0 on a normal end, 1 when no window or
// renderer could be made.
int run_window(engine::App& app, const WindowOptions& options = {});

}  // namespace sdl
