#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "backends/core/kept_widths.h"
#include "backends/core/text_layout.h"

namespace sdl {

struct FontFiles {
    std::string regular;
    std::string bold;
};

// DejaVu Sans and its bold: an installed game's own, else where the build
// found them.
FontFiles default_font_files();

// One face per weight, opened on first use and set to each pixel size as it
// is asked for. A face per size would cost about 200 kB and over a
// millisecond to open for every size a screen uses (texts that shrink to fit
// try several); changing the size of an open face costs neither, and
// rendered lines are cached anyway.
class FontCache {
  public:
    explicit FontCache(FontFiles files = default_font_files());
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face of that weight at px, good until the next call; nothing when
    // the font file cannot be opened.
    TTF_Font* get(int px, bool bold);
    // Faces opened so far.
    std::size_t open_count() const;

  private:
    struct Close {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct Face {
        std::unique_ptr<TTF_Font, Close> font;
        int px = 0;
        bool failed = false;
    };

    FontFiles files_;
    bool ttf_ready_ = false;
    Face faces_[2];  // regular, bold
};

// Measures through the cache's faces of one weight, its widths kept: shaping
// a label again each frame cost a tenth of a frame of tiles.
class FontMeasure : public core::TextMeasure {
  public:
    FontMeasure(FontCache& fonts, bool bold) : fonts_(fonts), bold_(bold) {}
    int width(std::string_view utf8, int px) override;
    int line_height(int px) override;
    int line_skip(int px) override;

  private:
    FontCache& fonts_;
    bool bold_;
    core::KeptWidths widths_;
};

}  // namespace sdl
