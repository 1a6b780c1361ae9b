#include "backends/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <memory>

#include "backends/sdl/sdl_canvas.h"

namespace sdl {

namespace {
struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
}  // namespace

bool save_screenshot(const engine::App& app, const std::string& png_path) {
    // The format of a window's surface under X11, so that both blend alike.
    std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(engine::App::kWidth), static_cast<int>(engine::App::kHeight), 32,
        SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        std::fprintf(stderr, "Screenshot: %s\n", SDL_GetError());
        return false;
    }
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        std::fprintf(stderr, "Screenshot: %s\n", SDL_GetError());
        return false;
    }
    {
        SdlCanvas canvas(renderer.get());
        app.draw(canvas);
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), png_path.c_str()) != 0) {
        std::fprintf(stderr, "Screenshot %s: %s\n", png_path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace sdl
