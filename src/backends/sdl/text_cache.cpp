#include "backends/sdl/text_cache.h"

#include <SDL_ttf.h>

namespace sdl {

TextCache::Entry::Entry(SDL_Texture* t, int w, int h, std::size_t* counter)
    : owner(t), view{t, w, h}, bytes(counter) {
    *bytes += size();
}

TextCache::Entry::Entry(Entry&& o) noexcept
    : owner(std::move(o.owner)), view(o.view), bytes(o.bytes) {
    o.view = {};
}

TextCache::Entry::~Entry() {
    if (owner) *bytes -= size();
}

std::size_t TextCache::Entry::size() const {
    return static_cast<std::size_t>(view.w) * static_cast<std::size_t>(view.h) * 4;
}

TextCache::TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t max_entries,
                     std::size_t max_bytes)
    : renderer_(renderer), fonts_(fonts), max_bytes_(max_bytes), entries_(max_entries) {}

const TextTexture* TextCache::get(std::string_view line, int px, bool bold, SDL_Color color) {
    if (line.empty()) return nullptr;
    Uint32 rgb = static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
    Key key{std::string(line), px, bold, rgb};
    if (Entry* e = entries_.find(key)) return &e->view;
    TTF_Font* font = fonts_.get(px, bold);
    if (!font) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w;
    int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::size_t incoming = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    while (entries_.size() > 0 && bytes_ + incoming > max_bytes_)
        entries_.evict_oldest();
    return &entries_.insert(std::move(key), Entry(texture, w, h, &bytes_)).view;
}

void TextCache::clear() {
    entries_.clear();
}

}  // namespace sdl
