#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace sdl {

// The picture behind an open popup, dimmed, read back once and copied each
// frame after: blending the whole screen costs more than the rest of a frame.
// It is kept only when the same backdrop came twice running, so that one
// that changes every frame (a popup sliding in over a moving screen) costs
// no read-backs.
class BackdropCache {
  public:
    explicit BackdropCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Copies the kept picture over the whole output, cut to the renderer's
    // clip; false, with nothing drawn, unless it is `key`'s at this size.
    bool draw(std::size_t key);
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
    std::size_t key_ = 0;
    bool seen_ = false;  // key_ came once, not kept yet
    std::vector<Uint32> pixels_;
};

}  // namespace sdl
