#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "backends/sdl/lru_cache.h"
#include "backends/sdl/text_layout.h"

namespace sdl {

struct FontFiles {
    std::string regular;
    std::string bold;
};

// DejaVu Sans and its bold, where the build found them.
FontFiles default_font_files();

// Faces opened per pixel size and weight on first use, and kept (the least
// used go when too many sizes have been asked for).
class FontCache {
  public:
    explicit FontCache(FontFiles files = default_font_files());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Nothing when the font file cannot be opened.
    TTF_Font* get(int px, bool bold);
    std::size_t open_count() const { return fonts_.size(); }

  private:
    struct Close {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    using FontPtr = std::unique_ptr<TTF_Font, Close>;

    FontFiles files_;
    bool ttf_ready_ = false;
    bool warned_ = false;
    LruCache<int, FontPtr> fonts_;  // key: px * 2 + bold
};

// Measures through the cache's faces of one weight.
class FontMeasure : public TextMeasure {
  public:
    FontMeasure(FontCache& fonts, bool bold) : fonts_(fonts), bold_(bold) {}
    int width(std::string_view utf8, int px) override;
    int line_height(int px) override;
    int line_skip(int px) override;

  private:
    FontCache& fonts_;
    bool bold_;
};

}  // namespace sdl
