#include "backends/sdl/backdrop_cache.h"

namespace sdl {

namespace {
// Alpha is left out: what is copied back replaces the pixels as they were.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
}  // namespace

bool BackdropCache::output_size(int& w, int& h) const {
    return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
}

bool BackdropCache::draw(std::size_t key) {
    int w = 0, h = 0;
    if (!texture_ || seen_ || key != key_ || !output_size(w, h) || w != w_ || h != h_) return false;
    SDL_Rect whole{0, 0, w, h};
    return SDL_RenderCopy(renderer_, texture_.get(), nullptr, &whole) == 0;
}

void BackdropCache::keep(std::size_t key) {
    int w = 0, h = 0;
    if (!output_size(w, h)) return;
    const bool kept = texture_ && !seen_ && w == w_ && h == h_;
    if (key == key_ && kept) return;
    if (key != key_ || !seen_) {
        key_ = key;
        seen_ = true;
        return;
    }
    if (!texture_ || w != w_ || h != h_) {
        texture_.reset(SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        w_ = w;
        h_ = h;
    }
    pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const int pitch = w * static_cast<int>(sizeof(Uint32));
    SDL_RenderFlush(renderer_);
    if (SDL_RenderReadPixels(renderer_, nullptr, kFormat, pixels_.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture_.get(), nullptr, pixels_.data(), pitch) != 0)
        texture_.reset();
    seen_ = false;
    pixels_ = {};
}

void BackdropCache::clear() {
    texture_.reset();
    seen_ = false;
}

}  // namespace sdl
