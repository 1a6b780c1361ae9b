#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "backends/core/lru_cache.h"
#include "backends/core/shape_spans.h"
#include "backends/sdl/font_cache.h"
#include "backends/sdl/surface_fill.h"

namespace sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
    // Where the glyphs are, for drawing straight into a surface (see
    // blend_text); none for a line not all in its one colour.
    const core::ShapeSpans* spans = nullptr;
    // The line as drawn over the plain colours it was last drawn over.
    TextOverPlain* over_plain = nullptr;
};

// Rendered lines of text, kept while they are in use, so that a text that
// does not change is rendered once rather than every frame. Lines are
// rendered in their colour, which keeps SDL's software renderer on its fast
// blending path; opacity is applied when drawn, so a fade renders nothing
// new.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, FontCache& fonts, std::size_t max_entries = 300,
              std::size_t max_bytes = 8u << 20);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Nothing for an empty line, or when the font or the renderer fails.
    const TextTexture* get(std::string_view line, int px, bool bold, SDL_Color color);
    // After the renderer lost its textures (a device reset).
    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Key {
        std::string text;
        int px;
        bool bold;
        Uint32 rgb;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            std::size_t h = std::hash<std::string>{}(k.text);
            h = h * 1000003u ^ (static_cast<std::size_t>(k.px) << 1 | (k.bold ? 1u : 0u));
            return h * 1000003u ^ k.rgb;
        }
    };
    struct Destroy {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    // Owns the texture and gives back its share of the byte count on leaving.
    struct Entry {
        std::unique_ptr<SDL_Texture, Destroy> owner;
        core::ShapeSpans spans;
        TextOverPlain over_plain;
        TextTexture view;
        std::size_t* bytes;
        Entry(SDL_Texture* t, int w, int h, core::ShapeSpans runs, std::size_t* counter);
        Entry(Entry&& o) noexcept;
        Entry& operator=(Entry&&) = delete;
        ~Entry();
        std::size_t size() const;
    };

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::size_t max_bytes_;
    std::size_t bytes_ = 0;
    core::LruCache<Key, Entry, KeyHash> entries_;
};

}  // namespace sdl
