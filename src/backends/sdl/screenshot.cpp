#include "backends/sdl/screenshot.h"

#include <cmath>

#include <SDL.h>
#include <SDL_loadso.h>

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
struct UnloadObject {
    void operator()(void* lib) const { SDL_UnloadObject(lib); }
};

// SDL_image's stable name for SDL 2 on each system.
#if defined(_WIN32)
constexpr const char* kImageLibrary = "SDL2_image.dll";
#elif defined(__APPLE__)
constexpr const char* kImageLibrary = "libSDL2_image-2.0.0.dylib";
#else
constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";
#endif

// SDL_image writes the PNG. It is loaded only when a screenshot is taken: the
// game never needs it otherwise, and linking it would cost every start its
// image codecs.
bool write_png(SDL_Surface* surface, const std::string& path) {
    std::unique_ptr<void, UnloadObject> lib(SDL_LoadObject(kImageLibrary));
    if (!lib) {
        std::fprintf(stderr, "Screenshot: %s\n", SDL_GetError());
        return false;
    }
    using SavePng = int (*)(SDL_Surface*, const char*);
    auto save = reinterpret_cast<SavePng>(SDL_LoadFunction(lib.get(), "IMG_SavePNG"));
    if (!save || save(surface, path.c_str()) != 0) {
        std::fprintf(stderr, "Screenshot %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    return true;
}
}  // namespace

bool save_screenshot(const engine::App& app, const std::string& png_path) {
    // The format of a window's surface under X11, so that both blend alike.
    std::unique_ptr<SDL_Surface, FreeSurface> surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(std::lround(app.view().size.x)),
        static_cast<int>(std::lround(app.view().size.y)), 32, SDL_PIXELFORMAT_RGB888));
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
        canvas.fit_output(app.view().size);
        canvas.set_target_surface(surface.get());
        app.draw(canvas);
        canvas.finish();
        SDL_RenderFlush(renderer.get());
    }
    return write_png(surface.get(), png_path);
}

}  // namespace sdl
