/*
 * Draws a frame and sends it to the screen, as changed rectangles of the window surface for a
 * software renderer, as a whole present otherwise.
 */
#include "backends/sdl/window_present.h"

#include <vector>

namespace sdl {

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool draw_and_present(engine::App& app, SdlCanvas& canvas, SDL_Renderer* renderer,
                      SDL_Window* window, bool force) {
    bool software = is_software(renderer);
    if (!app.draw_if_changed(canvas, force, software)) return false;
    canvas.finish();
    auto areas = canvas.take_drawn_areas();
    if (!software || !areas) {
        SDL_RenderPresent(renderer);
        return true;
    }
    // An empty list leaves nothing to send, unlike a missing one, which presents the whole frame.
    if (areas->empty()) return true;
    // SDL may still hold queued drawing, which must reach the surface before it is shown.
    SDL_RenderFlush(renderer);
    std::vector<SDL_Rect> rects;
    rects.reserve(areas->size());
    for (const core::PixelRect& a : *areas)
        rects.push_back({a.x, a.y, a.w, a.h});
    if (SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(renderer);
    return true;
}

}  // namespace sdl
