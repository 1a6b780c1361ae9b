#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/core/letterbox.h"
#include "backends/core/lru_cache.h"
#include "backends/core/text_layout.h"
#include "engine/canvas.h"

namespace core {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Shapes sit on whole pixels, each edge rounded to the nearest, so that
// shapes that touch in logical units touch on the screen too.
PixelRect snap(engine::Rect r);
// The pixels a rectangle covers, rounded outwards.
PixelRect cover(engine::Rect r);

// A border in output pixels: whole pixels wide; a thinner one is drawn one
// pixel wide and fainter.
struct PixelBorder {
    int pixels = 1;
    engine::Color color;
};
PixelBorder pixel_border(float width, float scale, engine::Color c);

// The pixels that a rounded rectangle drawn snapped (as both canvases draw
// them) covers whole: inside its corners, with a pixel to spare.
PixelRect covered_pixels(engine::Rect physical, float radius_px);
// What a frame's fills hide whole, as holes to leave in its clear: each fill
// less its corners, cut `margin` pixels deeper than its radius rounded up
// (a pixel to spare where the browser, not our own code, draws the corners),
// as a band across it between the corners, and one down it between them
// where that adds at least `min_down` pixels.
std::vector<PixelRect> hidden_by_fills(const Letterbox& lb,
                                       const std::vector<engine::Covered>& fills, int margin,
                                       int min_down);
// The pixels two rectangles share; none (w or h at most 0) where they meet
// nowhere.
PixelRect intersect(PixelRect a, PixelRect b);
// `area` less `hole`, as up to four rectangles that do not overlap.
std::vector<PixelRect> around(PixelRect area, PixelRect hole);
// `area` less every one of `holes` (which may overlap), as rectangles that
// do not overlap, each band of rows between the holes' edges cut into the
// runs the holes leave, and runs that go on unchanged into the next band
// joined.
std::vector<PixelRect> around(PixelRect area, const std::vector<PixelRect>& holes);

// What the window's and the page's canvases share: the letterbox, pixel
// sizes of text, and text laid out once per text and box (wrapped, shrunk,
// placed) and drawn line by line by the backend.
class PixelCanvas : public engine::Canvas {
  public:
    const Letterbox& letterbox() const { return letterbox_; }
    void draw_text(std::string_view utf8, engine::Rect box,
                   const engine::TextStyle& style) override;
    engine::Vec2 measure_text(std::string_view utf8, float size, bool bold) override;
    // The font's pixel size for a logical size at the current scale.
    int pixel_size(float size) const;

    std::optional<std::vector<engine::Rect>> damage_areas(
        const std::vector<engine::Rect>& damage) override;
    // The output pixels drawn since the last ask, when only some areas were;
    // nothing after a whole frame.
    std::optional<std::vector<PixelRect>> take_drawn_areas();

  protected:
    // One laid out line of text: its top and the box it is placed in, in
    // output pixels.
    struct Line {
        std::string_view text;
        engine::Rect box;
        engine::HAlign h;
        int top;
        int px;
        bool bold;
        engine::Color color;
    };
    virtual TextMeasure& measure(bool bold) = 0;
    virtual void draw_line(const Line& line) = 0;
    // Whether a clip pushed has left nothing to draw into.
    virtual bool clipped_out() const = 0;

    void set_letterbox_geometry(const Letterbox& lb) { letterbox_ = lb; }
    // From a derived canvas's clear(): the whole frame is drawn again.
    void note_whole_frame() { drawn_.reset(); }
    void forget_layouts() { layouts_.clear(); }

    Letterbox letterbox_;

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

    std::optional<std::vector<PixelRect>> drawn_;
    // Enough for every label of a screen and the board's letters and numbers.
    LruCache<LayoutKey, TextLayout, LayoutKeyHash> layouts_{600};
};

}  // namespace core
