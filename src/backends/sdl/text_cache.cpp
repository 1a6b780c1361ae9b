/*
 * Turns a line, size, weight and colour into a texture, looked up by that key and rendered on a
 * miss. A miss reads the glyph runs from the rendered surface before freeing it, evicts old
 * entries until the new one fits the byte limit, then inserts it. Entries share one byte counter,
 * raised on construction and lowered on destruction, so eviction itself makes the room. The
 * pointer handed out lies inside an entry, so a later miss may end its life.
 */
#include "backends/sdl/text_cache.h"

#include <SDL_ttf.h>

namespace sdl {

namespace {

// The line's alpha as runs, when every pixel it shows is in its one colour
// (as SDL_ttf renders a line); none otherwise.
core::ShapeSpans glyph_runs(SDL_Surface* s, Uint32 rgb) {
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return {};
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0 && (row[x] & 0xFFFFFFu) != rgb) return {};
    }
    // Alpha is the top byte of the 32-bit value: offset 3 in memory on little-endian machines, 0
    // on big-endian ones.
    const int alpha = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
    return core::mask_spans(static_cast<const std::uint8_t*>(s->pixels) + alpha, s->w, s->h,
                            s->pitch, 4);
}

}  // namespace

TextCache::Entry::Entry(SDL_Texture* t, int w, int h, core::ShapeSpans runs, std::size_t* counter)
    : owner(t), spans(std::move(runs)), view{t, w, h, nullptr, nullptr}, bytes(counter) {
    // Done before size() is added below, since size() counts the boxes by view.spans.
    if (!spans.rows.empty()) {
        view.spans = &spans;
        view.over_plain = &over_plain;
    }
    *bytes += size();
}

TextCache::Entry::Entry(Entry&& o) noexcept
    : owner(std::move(o.owner)),
      spans(std::move(o.spans)),
      over_plain(std::move(o.over_plain)),
      view(o.view),
      bytes(o.bytes) {
    // The copied pointers still lead into o, so they are aimed at this entry's own members.
    if (view.spans) {
        view.spans = &spans;
        view.over_plain = &over_plain;
    }
    o.view = {};
}

TextCache::Entry::~Entry() {
    // A moved-from entry has no owner; its bytes now belong to the new entry and must not be taken
    // off twice.
    if (owner) *bytes -= size();
}

std::size_t TextCache::Entry::size() const {
    // The texture, and room for the boxes drawn over plain colours.
    const std::size_t box = static_cast<std::size_t>(view.w) * static_cast<std::size_t>(view.h) * 4;
    // A 100 by 20 line counts 8,000 bytes, or 24,000 plus its runs when it has spans.
    return box + (view.spans ? box * over_plain.boxes.size() : 0) + spans.bytes();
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
    core::ShapeSpans runs = texture ? glyph_runs(surface, rgb) : core::ShapeSpans{};
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The same sum as Entry::size(), needed before the entry exists; the two must agree.
    const std::size_t box = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    std::size_t incoming =
        box + (runs.rows.empty() ? 0 : box * TextOverPlain{}.boxes.size()) + runs.bytes();
    // Stops at an empty cache, so a line larger than the whole limit is still kept.
    while (entries_.size() > 0 && bytes_ + incoming > max_bytes_)
        entries_.evict_oldest();
    return &entries_.insert(std::move(key), Entry(texture, w, h, std::move(runs), &bytes_)).view;
}

void TextCache::clear() {
    entries_.clear();
}

}  // namespace sdl
