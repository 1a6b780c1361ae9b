/*
 * Reads a rendered frame back into a texture and copies it to the screen in later frames. A frame
 * tries draw() first; failing that, wants() tells whether to render the backdrop whole, and keep()
 * then reads it from the renderer before anything else is drawn on top. The keeper tracks key and
 * size, the texture holds the pixels, and draw() needs both.
 */
#include "backends/sdl/backdrop_cache.h"

namespace sdl {

namespace {
// Alpha is left out: what is copied back replaces the pixels as they were.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
}  // namespace

bool BackdropCache::output_size(int& w, int& h) const {
    return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
}

bool BackdropCache::draw(std::size_t key, core::PixelRect hole) {
    int w = 0, h = 0;
    if (!texture_ || !output_size(w, h) || !keeper_.has(key, w, h)) return false;
    for (const core::PixelRect& p : core::around({0, 0, w, h}, hole)) {
        // Source and target are the same rectangle, since the texture is as large as the output.
        SDL_Rect r{p.x, p.y, p.w, p.h};
        if (SDL_RenderCopy(renderer_, texture_.get(), &r, &r) != 0) return false;
    }
    return true;
}

bool BackdropCache::wants(std::size_t key) {
    int w = 0, h = 0;
    return output_size(w, h) && keeper_.wants(key, w, h);
}

void BackdropCache::keep(std::size_t key) {
    int w = 0, h = 0;
    if (!keeper_.due(key) || !output_size(w, h)) return;
    if (!texture_ || w != w_ || h != h_) {
        texture_.reset(SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, w, h));
        // The keeper must hear of a failure as well as a success.
        if (!texture_) return keeper_.taken(false);
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        w_ = w;
        h_ = h;
    }
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int pitch = w * static_cast<int>(sizeof(Uint32));
    // SDL may still hold queued drawing, which has to reach the target before its pixels are read.
    SDL_RenderFlush(renderer_);
    const bool ok = SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels_.data(), pitch) == 0 &&
                    SDL_UpdateTexture(texture_.get(), nullptr, pixels_.data(), pitch) == 0;
    // After a failure the texture may hold an older picture; without it draw() refuses.
    if (!ok) texture_.reset();
    keeper_.taken(ok);
    pixels_ = {};
}

void BackdropCache::clear() {
    texture_.reset();
    keeper_.forget();
}

}  // namespace sdl
