#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/core/pixel_canvas.h"
#include "backends/sdl/backdrop_cache.h"
#include "backends/sdl/font_cache.h"
#include "backends/sdl/rounded_rect.h"
#include "backends/sdl/solid_fill.h"
#include "backends/sdl/text_cache.h"

namespace sdl {

// Draws the engine's logical picture on an SDL renderer, scaled and placed by
// a letterbox. Everything, text included, is drawn at the renderer's own
// pixel size, so it stays sharp at any window size. Textures belong to the
// renderer: the canvas must go before it.
class SdlCanvas : public core::PixelCanvas {
  public:
    explicit SdlCanvas(SDL_Renderer* renderer, FontFiles fonts = default_font_files());

    // Takes the letterbox of a picture of that logical size for the
    // renderer's current output size.
    void fit_output(engine::Vec2 logical = {540, 960});
    void set_letterbox(const core::Letterbox& lb) {
        finish();
        forget_shown_backdrop();
        set_letterbox_geometry(lb);
    }
    // After the renderer lost its textures (a device reset).
    void drop_textures();
    // For a renderer made by SDL_CreateSoftwareRenderer: the surface it draws
    // into, so that translucent fills can take the fast way (see SolidFill).
    void set_target_surface(SDL_Surface* surface) { solid_.set_target(surface); }

    void clear(engine::Color c) override;
    bool clear_around(engine::Color c, const std::vector<engine::Covered>& hidden) override;
    void fill_rect(engine::Rect r, engine::Color c) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color c) override;
    void stroke_rounded_rect(engine::Rect r, float radius, float width, engine::Color c) override;
    void push_clip(engine::Rect r) override;
    void pop_clip() override;
    bool draw_kept_backdrop(std::size_t key, const engine::Covered& over) override;
    void keep_backdrop(std::size_t key) override;
    bool wants_backdrop(std::size_t key) override;

    // Draws the see-through fills that wait for what is drawn next (see
    // pending_): before the picture is shown or read.
    void finish();

    TextCache& text_cache() { return texts_; }
    const FontCache& fonts() const { return fonts_; }

  private:
    core::TextMeasure& measure(bool bold) override { return bold ? bold_ : regular_; }
    void draw_line(const Line& line) override;
    bool clipped_out() const override;
    void apply_clip();
    // Notes that these output pixels were drawn, cut to the clip.
    void drew(const SDL_Rect& r);
    void forget_shown_backdrop() { shown_backdrop_.reset(); }
    // The clip in force, in output pixels.
    core::PixelRect current_clip() const;
    // What both clears do first: the last frame's drawing ended and
    // nothing of it kept, the whole output unclipped.
    void start_whole_frame();
    // Draws what waits, but none of it inside `hidden`.
    void draw_pending(const std::vector<core::PixelRect>& hidden);

    SDL_Renderer* renderer_;
    FontCache fonts_;
    FontMeasure regular_{fonts_, false};
    FontMeasure bold_{fonts_, true};
    TextCache texts_;
    std::vector<SDL_Rect> clips_;
    SolidFill solid_;
    RoundedRects shapes_;
    BackdropCache backdrop_;
    // A picture that stays from frame to frame (a software renderer's
    // surface) still shows this kept backdrop outside what was drawn over
    // it since: the next whole frame over it restores only that.
    std::optional<std::size_t> shown_backdrop_;
    SDL_Rect drawn_over_{0, 0, 0, 0};
    // See-through fills drawn into the picture wait for the next drawing:
    // an opaque fill then need not have them blended where it hides them
    // whole (a tile's shadow under the tile). Anything else draws them first.
    struct Pending {
        SDL_Rect at;
        float radius;  // output pixels
        SDL_Color color;
        core::PixelRect clip;
    };
    std::vector<Pending> pending_;
};

}  // namespace sdl
