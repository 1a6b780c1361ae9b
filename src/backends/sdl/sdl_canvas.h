#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/font_cache.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/lru_cache.h"
#include "backends/sdl/rounded_rect.h"
#include "backends/sdl/solid_fill.h"
#include "backends/sdl/text_cache.h"
#include "backends/sdl/text_layout.h"
#include "engine/canvas.h"

namespace sdl {

// Draws the engine's logical picture on an SDL renderer, scaled and placed by
// a letterbox. Everything, text included, is drawn at the renderer's own
// pixel size, so it stays sharp at any window size. Textures belong to the
// renderer: the canvas must go before it.
class SdlCanvas : public engine::Canvas {
  public:
    explicit SdlCanvas(SDL_Renderer* renderer, FontFiles fonts = default_font_files());

    // Takes the letterbox of a picture of that logical size for the
    // renderer's current output size.
    void fit_output(engine::Vec2 logical = {540, 960});
    void set_letterbox(const Letterbox& lb) { letterbox_ = lb; }
    const Letterbox& letterbox() const { return letterbox_; }
    // After the renderer lost its textures (a device reset).
    void drop_textures();
    // For a renderer made by SDL_CreateSoftwareRenderer: the surface it draws
    // into, so that translucent fills can take the fast way (see SolidFill).
    void set_target_surface(SDL_Surface* surface) { solid_.set_target(surface); }

    void clear(engine::Color c) override;
    void fill_rect(engine::Rect r, engine::Color c) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color c) override;
    void stroke_rounded_rect(engine::Rect r, float radius, float width, engine::Color c) override;
    void draw_text(std::string_view utf8, engine::Rect box,
                   const engine::TextStyle& style) override;
    engine::Vec2 measure_text(std::string_view utf8, float size, bool bold) override;
    void push_clip(engine::Rect r) override;
    void pop_clip() override;

    TextCache& text_cache() { return texts_; }
    const FontCache& fonts() const { return fonts_; }
    // The font's pixel size for a logical size at the current scale.
    int pixel_size(float size) const;

  private:
    struct LayoutKey {
        std::string text;
        int box_w, box_h, px, min_px;
        bool bold, wrap;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& k) const;
    };

    const TextLayout& layout(std::string_view utf8, int box_w, int box_h, int px, int min_px,
                             bool bold, bool wrap);
    void apply_clip();
    bool clipped_out() const;

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    FontCache fonts_;
    TextCache texts_;
    LruCache<LayoutKey, TextLayout, LayoutKeyHash> layouts_;
    std::vector<SDL_Rect> clips_;
    SolidFill solid_;
    RoundedRects shapes_;
};

}  // namespace sdl
