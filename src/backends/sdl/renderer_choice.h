#pragma once

#include <SDL.h>

namespace sdl {

enum class RendererKind { Automatic, Software, Accelerated };

// Whether a GPU is worth asking for. A 2D game of flat shapes and cached
// text is cheap to draw in software, and a GL driver that itself renders in
// software (as under Xvfb) costs several times the memory and the CPU, so
// Automatic asks for the GPU only where a real one is likely.
bool wants_accelerated(RendererKind kind);

// A renderer for the window: accelerated when wanted and truly on a GPU,
// otherwise the software renderer straight into the window's surface.
// Nothing on failure (SDL_GetError says why).
SDL_Renderer* create_renderer(SDL_Window* window, RendererKind kind);

}  // namespace sdl
