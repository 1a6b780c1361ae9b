#include "backends/sdl/font_cache.h"

#include <cstdio>
#include <string>

namespace sdl {

namespace {
// Enough for every size a screen uses at once, with room for texts that
// shrink to fit and for sizes met during a zoom.
constexpr std::size_t kMaxFaces = 32;

// Without a face, sizes are guessed from DejaVu's proportions so that layout
// still works (and nothing is drawn).
int guess_width(std::string_view utf8, int px) {
    int glyphs = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++glyphs;
    }
    return glyphs * px * 6 / 10;
}
}  // namespace

FontFiles default_font_files() {
    return {CROSSWORD_FONT, CROSSWORD_FONT_BOLD};
}

FontCache::FontCache(FontFiles files) : files_(std::move(files)), fonts_(kMaxFaces) {
    // TTF_Init counts its callers, so every cache can hold its own share.
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) std::fprintf(stderr, "SDL_ttf: %s\n", TTF_GetError());
}

FontCache::~FontCache() {
    fonts_.clear();
    if (ttf_ready_) TTF_Quit();
}

TTF_Font* FontCache::get(int px, bool bold) {
    if (!ttf_ready_ || px < 1) return nullptr;
    int key = px * 2 + (bold ? 1 : 0);
    if (FontPtr* f = fonts_.find(key)) return f->get();
    const std::string& path = bold ? files_.bold : files_.regular;
    FontPtr font(TTF_OpenFont(path.c_str(), px));
    if (!font) {
        if (!warned_)
            std::fprintf(stderr, "Cannot open the font %s: %s\n", path.c_str(), TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    return fonts_.insert(key, std::move(font)).get();
}

int FontMeasure::width(std::string_view utf8, int px) {
    TTF_Font* f = fonts_.get(px, bold_);
    if (!f) return guess_width(utf8, px);
    int w = 0;
    int h = 0;
    std::string text(utf8);
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return guess_width(utf8, px);
    return w;
}

int FontMeasure::line_height(int px) {
    TTF_Font* f = fonts_.get(px, bold_);
    return f ? TTF_FontHeight(f) : px * 7 / 6;
}

int FontMeasure::line_skip(int px) {
    TTF_Font* f = fonts_.get(px, bold_);
    return f ? TTF_FontLineSkip(f) : px * 7 / 6;
}

}  // namespace sdl
