#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/core/backdrop_keeper.h"
#include "backends/core/kept_widths.h"
#include "backends/core/pixel_canvas.h"
#include "backends/core/shape_cache.h"

namespace web {

// Widths and line heights from the browser's own text engine, at whole pixel
// sizes, remembered: measuring crosses into JavaScript.
class BrowserTextMeasure : public core::TextMeasure {
  public:
    explicit BrowserTextMeasure(bool bold) : bold_(bold) {}
    int width(std::string_view utf8, int px) override;
    int line_height(int px) override;
    int line_skip(int px) override { return line_height(px); }
    int ascent(int px);
    void forget();

  private:
    struct Metrics {
        int ascent = 0;
        int height = 0;
    };
    const Metrics& metrics(int px);
    bool bold_;
    core::KeptWidths widths_;
    std::unordered_map<int, Metrics> metrics_;
};

// A bitmap the page keeps for a shape (library_sprites.js), let go of as it
// leaves the shape cache.
class Sprite {
  public:
    explicit Sprite(int id) : id_(id) {}
    Sprite(Sprite&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    Sprite& operator=(Sprite&&) = delete;
    ~Sprite();
    int id() const { return id_; }

  private:
    int id_;
};

// The engine's canvas over the page's <canvas> and its 2D context. The
// logical picture is letterboxed into the backing store, whose pixels are
// the screen's own (devicePixelRatio), so text is sharp on a phone.
class WebCanvas : public core::PixelCanvas {
  public:
    WebCanvas();

    // Reads the backing store's size again, after the page resized it, for a
    // picture of that logical size.
    void fit_output(engine::Vec2 logical = {540, 960});
    // Before each frame's drawing: drops any clip a previous frame left.
    void begin_frame();
    // After the page's font changed: measures again.
    void forget_text();
    int text_width(std::string_view utf8, int px, bool bold) {
        return measure(bold).width(utf8, px);
    }

    void clear(engine::Color c) override { clear_pixels(c, {}); }
    void clear_except(engine::Color c, engine::Rect hidden) override;
    bool clear_around(engine::Color c, const std::vector<engine::Covered>& hidden) override;
    void fill_rect(engine::Rect r, engine::Color c) override;
    void fill_rounded_rect(engine::Rect r, float radius, engine::Color c) override;
    void stroke_rounded_rect(engine::Rect r, float radius, float width, engine::Color c) override;
    void push_clip(engine::Rect r) override;
    void pop_clip() override;
    void begin_area(engine::Rect area, engine::Color clear) override;
    void end_area() override;
    bool wants_backdrop(std::size_t key) override;
    bool draw_kept_backdrop(std::size_t key, const engine::Covered& over) override;
    void keep_backdrop(std::size_t key) override;
    KeptPicture* keeps_picture(int id, engine::Rect bounds) override;
    void begin_picture_area(int id, engine::Rect area, engine::Color clear) override;
    void end_picture_area() override;
    void copy_picture(int id) override;

  private:
    struct Clip {
        engine::Rect r;
        bool empty = false;
    };
    bool clipped_out() const override { return !clips_.empty() && clips_.back().empty; }
    BrowserTextMeasure& measure(bool bold) override { return bold ? bold_ : regular_; }
    void draw_line(const Line& line) override;
    // Nothing of the picture reaches into the letterbox bars.
    void clip_to_picture();
    // Copies the kept backdrop but for what `over` will hide; false when
    // there is none.
    bool copy_backdrop(const engine::Covered& over);

    // The page's bitmap of a small shape, made on first use; 0 for a shape
    // too large to keep, whose edges cost little beside its area.
    int sprite(const core::ShapeKey& key);
    // The small face last filled, which its own border, drawn next, joins
    // in one copy; any other drawing comes between them.
    struct Face {
        core::ShapeKey key;
        engine::Rect at;
    };

    std::vector<Clip> clips_;
    bool picture_clipped_ = false;
    std::optional<Face> face_;
    core::ShapeCache<Sprite> sprites_{4'000'000, 160 * 160};
    int next_sprite_ = 0;
    bool in_area_ = false;
    core::BackdropKeeper backdrop_;
    // The pictures the page keeps: where, and the digest of what they show.
    struct Kept {
        core::PixelRect at;
        KeptPicture state;
    };
    std::unordered_map<int, Kept> pictures_;
    void drop_pictures();
    // In a whole frame, the kept pictures still to be copied, in order (but
    // for those let go, with no key): an opaque fill need not paint what one
    // of them will cover.
    std::vector<std::pair<int, core::PixelRect>> later_;
    bool into_picture_ = false;
    // Fills `p` but for what later_ covers.
    void fill_pixels(core::PixelRect p, std::uint32_t rgba);
    // A whole frame's clear, but for `holes`, which fills drawn later cover.
    void clear_pixels(engine::Color c, const std::vector<core::PixelRect>& holes);
    BrowserTextMeasure regular_{false};
    BrowserTextMeasure bold_{true};
};

}  // namespace web
