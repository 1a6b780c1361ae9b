#include "backends/sdl/renderer_choice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace sdl {

namespace {

bool has_render_node() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

bool on_linux_desktop() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Linux") == 0 || std::strcmp(platform, "FreeBSD") == 0;
}

// The GL renderers of Mesa that draw on the CPU.
bool gl_is_software() {
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!get_string) return false;
    const unsigned kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (!name) return false;
    std::string s(name);
    return s.find("llvmpipe") != std::string::npos || s.find("softpipe") != std::string::npos ||
           s.find("Software Rasterizer") != std::string::npos ||
           s.find("swrast") != std::string::npos;
}

SDL_Renderer* software_renderer(SDL_Window* window) {
    // Without this, SDL gives the window's surface a GL texture to live in,
    // which loads the whole GL stack (about 90 MB more here) for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool wants_accelerated(RendererKind kind) {
    if (kind != RendererKind::Automatic) return kind == RendererKind::Accelerated;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
        return false;
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        sw && *sw && std::strcmp(sw, "0") != 0)
        return false;
    if (on_linux_desktop()) return has_render_node();
    return true;
}

SDL_Renderer* create_renderer(SDL_Window* window, RendererKind kind) {
    if (wants_accelerated(kind)) {
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(r, &info);
            bool gl = info.name && std::strncmp(info.name, "opengl", 6) == 0;
            // A render node does not make every display a GPU one: an X
            // server without DRI still hands out a CPU-drawn GL.
            if (kind == RendererKind::Accelerated || !gl || !gl_is_software()) return r;
            SDL_DestroyRenderer(r);
        }
    }
    return software_renderer(window);
}

}  // namespace sdl
