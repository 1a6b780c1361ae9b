/*
 * Opens one font face per weight on demand, resizes it in place and measures text with it.
 * FontMeasure asks FontCache for the face each time it needs one, and estimates from the pixel
 * size when it gets none, so callers always receive a number.
 */
#include "backends/sdl/font_cache.h"
#include "engine/utf8.h"

#include <cstdio>
#include <string>

#include "backends/sdl/install_paths.h"

namespace sdl {

namespace {
// Without a face, sizes are guessed from DejaVu's proportions so that layout
// still works (and nothing is drawn).
int guess_width(std::string_view text, int px) {
    auto glyphs = static_cast<int>(utf8::char_count(text));
    // Multiplies before dividing, so that whole numbers lose little: 3 characters at 12 px give
    // 216 / 10 = 21.
    return glyphs * px * 6 / 10;
}
}  // namespace

FontFiles default_font_files() {
    return font_files_in(installed_data_dir(program_dir()), {CROSSWORD_FONT, CROSSWORD_FONT_BOLD});
}

FontCache::FontCache(FontFiles files) : files_(std::move(files)) {
    // TTF_Init counts its callers, so every cache can hold its own share.
    ttf_ready_ = TTF_Init() == 0;
    if (!ttf_ready_) std::fprintf(stderr, "SDL_ttf: %s\n", TTF_GetError());
}

FontCache::~FontCache() {
    // Members are destroyed only after this body, so the faces are closed by hand while SDL_ttf is
    // still running.
    for (Face& f : faces_)
        f.font.reset();
    if (ttf_ready_) TTF_Quit();
}

std::size_t FontCache::open_count() const {
    std::size_t n = 0;
    for (const Face& f : faces_)
        n += f.font ? 1 : 0;
    return n;
}

TTF_Font* FontCache::get(int px, bool bold) {
    Face& face = faces_[bold ? 1 : 0];
    // A file that failed to open is not tried again, and the other weight is unaffected.
    if (!ttf_ready_ || face.failed || px < 1) return nullptr;
    if (!face.font) {
        const std::string& path = bold ? files_.bold : files_.regular;
        face.font.reset(TTF_OpenFont(path.c_str(), px));
        if (!face.font) {
            std::fprintf(stderr, "Cannot open the font %s: %s\n", path.c_str(), TTF_GetError());
            face.failed = true;
            return nullptr;
        }
        face.px = px;
    } else if (face.px != px) {
        // On failure face.px keeps the old size, so the next call for this size tries again.
        if (TTF_SetFontSize(face.font.get(), px) != 0) return nullptr;
        face.px = px;
    }
    return face.font.get();
}

int FontMeasure::width(std::string_view utf8, int px) {
    // SDL_ttf needs a null-terminated string, which a string_view does not promise, so the
    // measuring works on the `text` handed in here. No face or a failed measurement gives nullopt,
    // and the guess below takes over.
    const std::optional<int> w = widths_.get(utf8, px, [&](const char* text) -> std::optional<int> {
        TTF_Font* f = fonts_.get(px, bold_);
        int w = 0;
        int h = 0;
        if (!f || TTF_SizeUTF8(f, text, &w, &h) != 0) return std::nullopt;
        return w;
    });
    return w ? *w : guess_width(utf8, px);
}

int FontMeasure::line_height(int px) {
    TTF_Font* f = fonts_.get(px, bold_);
    // The estimate is a little over the pixel size: 14 for 12 px.
    return f ? TTF_FontHeight(f) : px * 7 / 6;
}

int FontMeasure::line_skip(int px) {
    TTF_Font* f = fonts_.get(px, bold_);
    return f ? TTF_FontLineSkip(f) : px * 7 / 6;
}

}  // namespace sdl
