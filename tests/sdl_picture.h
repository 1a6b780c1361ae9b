#pragma once

// A picture in memory that SDL's software renderer draws into, for tests that
// compare two ways of drawing the same frame pixel for pixel.
#include <SDL.h>

namespace sdl_test {

struct SoftwarePicture {
    SoftwarePicture(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwarePicture() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftwarePicture(const SoftwarePicture&) = delete;
    SoftwarePicture& operator=(const SoftwarePicture&) = delete;

    // Pixels that differ, once both renderers have drawn what they hold.
    int differences(const SoftwarePicture& o) const {
        SDL_RenderFlush(renderer);
        SDL_RenderFlush(o.renderer);
        int n = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch);
            for (int x = 0; x < surface->w; ++x)
                n += a[x] != b[x];
        }
        return n;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace sdl_test
