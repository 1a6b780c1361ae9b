#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "backends/core/backdrop_keeper.h"
#include "backends/core/pixel_canvas.h"

namespace sdl {

// The picture behind an open popup, dimmed, read back once and copied each
// frame after: blending the whole screen costs more than the rest of a frame.
// core::BackdropKeeper says when.
class BackdropCache {
  public:
    explicit BackdropCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Copies the kept picture over the whole output but `hole` (what is
    // drawn over it next), cut to the renderer's clip; false, with nothing
    // drawn, unless it is `key`'s at this size.
    bool draw(std::size_t key, core::PixelRect hole = {});
    // This frame's backdrop is `key`'s: true when the frame should be drawn
    // whole for keep() to take it.
    bool wants(std::size_t key);
    // What the renderer holds now is `key`'s backdrop.
    void keep(std::size_t key);
    // After the renderer lost its textures (a device reset).
    void clear();

  private:
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    bool output_size(int& w, int& h) const;

    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, Destroy> texture_;
    int w_ = 0;
    int h_ = 0;
    core::BackdropKeeper keeper_;
    std::vector<Uint32> pixels_;
};

}  // namespace sdl
