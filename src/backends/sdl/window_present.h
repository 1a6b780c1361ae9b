#pragma once

#include <SDL.h>

#include "backends/sdl/sdl_canvas.h"
#include "engine/app.h"

namespace sdl {

// A renderer that draws into its window's surface on the CPU. That surface
// keeps its pixels from frame to frame, so a frame may be drawn and sent to
// the screen only where it changed; a GPU's back buffer is not kept.
bool is_software(SDL_Renderer* renderer);

// Draws the app's frame unless it would look as the last one did (or
// `force`), and presents it: only its changed areas on a software window,
// whole otherwise. True when it drew.
bool draw_and_present(engine::App& app, SdlCanvas& canvas, SDL_Renderer* renderer,
                      SDL_Window* window, bool force);

}  // namespace sdl
