/*
 * Draws the engine's logical picture by turning each shape into whole physical pixels and passing
 * it to the page's 2D context. A clear or a kept backdrop starts a whole frame and begin_area a
 * partial one; both reset the clip stack, which mirrors the page's own and lets hidden drawing be
 * skipped early. To save pixels, small shapes, a backdrop and whole pictures are kept as bitmaps
 * by the page, while this side remembers their ids, places and keys. The two sides have to be
 * changed together, or a copy would show stale or absent pixels.
 */
#include "backends/web/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/web/web_js.h"

namespace web {

using engine::Color;
using engine::Rect;
using engine::TextStyle;
using engine::Vec2;

namespace {

// Red lands in the top byte and alpha in the lowest: {255, 128, 0, 255} gives 0xFF8000FF. Each
// channel is widened before its shift, as a red of 128 or more would otherwise reach the sign bit
// of an int.
std::uint32_t pack(Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

Rect to_rect(core::PixelRect r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

Rect snap(Rect r) {
    return to_rect(core::snap(r));
}

Rect cover(Rect r) {
    return to_rect(core::cover(r));
}

int length(std::string_view s) {
    return static_cast<int>(s.size());
}

}  // namespace

int BrowserTextMeasure::width(std::string_view text, int px) {
    // Glyph by glyph, as the desktop's face advances (library_canvas.js).
    return *widths_.get(text, px, [&](const char*) -> std::optional<int> {
        return cw_text_advances(text.data(), length(text), px, bold_);
    });
}

// The reference stays good while other sizes are added, since an unordered_map does not move its
// elements when it grows; forget() ends it.
const BrowserTextMeasure::Metrics& BrowserTextMeasure::metrics(int px) {
    if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
    double m[2] = {0, 0};
    cw_font_metrics(px, bold_, m);
    Metrics out;
    // Whole pixels rounded up, as the desktop's face gives them.
    out.ascent = static_cast<int>(std::ceil(m[0] - 1e-3));
    // The sum is rounded once: ascent 10.4 and descent 3.4 make 14 rows, where rounding each would
    // make 15. The small subtraction keeps float noise from adding a row, so 14.0004 is still 14,
    // and a line is at least one pixel high.
    out.height = std::max(1, static_cast<int>(std::ceil(m[0] + m[1] - 1e-3)));
    return metrics_.emplace(px, out).first->second;
}

int BrowserTextMeasure::line_height(int px) {
    return metrics(px).height;
}

int BrowserTextMeasure::ascent(int px) {
    return metrics(px).ascent;
}

void BrowserTextMeasure::forget() {
    widths_.clear();
    metrics_.clear();
    cw_text_forget();
}

// A moved-from sprite has id 0, so the page is told to drop a bitmap once, by its last holder.
Sprite::~Sprite() {
    if (id_ != 0) cw_sprite_drop(id_);
}

int WebCanvas::sprite(const core::ShapeKey& key) {
    if (!sprites_.keeps(key)) return 0;
    if (const Sprite* s = sprites_.find(key)) return s->id();
    // Ids count up and are not used again, so the id of a dropped bitmap cannot come to mean
    // another shape. The page first hears of a new id in the draw call that follows.
    int id = ++next_sprite_;
    return sprites_.insert(key, Sprite(id), static_cast<std::size_t>(key.w) * key.h).id();
}

WebCanvas::WebCanvas() {
    cw_attach();
    fit_output();
}

void WebCanvas::fit_output(engine::Vec2 logical) {
    int size[2] = {0, 0};
    cw_output_size(size);
    set_letterbox_geometry(core::fit_letterbox(size[0], size[1], logical));
    // Kept pictures are placed in physical pixels of the old output, so none of them fits the new
    // one. The backdrop can stay, as it is looked up together with the output size.
    drop_pictures();
}

// Also ends every state pointer that keeps_picture has handed out, since they point into this map.
void WebCanvas::drop_pictures() {
    pictures_.clear();
    cw_pictures_drop();
}

void WebCanvas::forget_text() {
    regular_.forget();
    bold_.forget();
    forget_layouts();
    // Its texts were drawn in the old face.
    backdrop_.forget();
    cw_backdrop_drop();
    drop_pictures();
}

void WebCanvas::begin_frame() {
    face_.reset();
    clips_.clear();
    picture_clipped_ = false;
    cw_begin();
}

void WebCanvas::begin_area(Rect area, Color clear) {
    // Pictures are copied whole only in whole frames.
    if (!into_picture_) later_.clear();
    begin_frame();
    in_area_ = true;
    PixelCanvas::begin_area(area, clear);
}

void WebCanvas::end_area() {
    PixelCanvas::end_area();
    in_area_ = false;
}

bool WebCanvas::wants_backdrop(std::size_t key) {
    return backdrop_.wants(key, letterbox_.output_w, letterbox_.output_h);
}

// Splits the output into the rectangles around the hole and copies those; with an empty `over` the
// hole is empty too. A failure can come after some pieces were drawn, so on false the caller has
// to paint the backdrop itself.
bool WebCanvas::copy_backdrop(const engine::Covered& over) {
    const core::PixelRect whole{0, 0, static_cast<int>(letterbox_.output_w),
                                static_cast<int>(letterbox_.output_h)};
    core::PixelRect hole;
    if (over.rect.w > 0 && over.rect.h > 0)
        hole =
            core::covered_pixels(letterbox_.to_physical(over.rect), over.radius * letterbox_.scale);
    for (const core::PixelRect& p : core::around(whole, hole)) {
        if (!cw_backdrop_draw(p.x, p.y, p.w, p.h)) return false;
    }
    return true;
}

bool WebCanvas::draw_kept_backdrop(std::size_t key, const engine::Covered& over) {
    if (!backdrop_.has(key, letterbox_.output_w, letterbox_.output_h)) return false;
    if (in_area_) {
        // One area of a frame: the copy is cut to its clip.
        if (clipped_out() || copy_backdrop(over)) return true;
        backdrop_.forget();
        return false;
    }
    // In place of the frame's clear, bars included; the pictures under it
    // are not copied.
    later_.clear();
    begin_frame();
    if (!copy_backdrop(over)) {
        backdrop_.forget();
        return false;
    }
    note_whole_frame();
    // Only after the copy, which includes the bars: this clip would cut them off.
    clip_to_picture();
    return true;
}

void WebCanvas::keep_backdrop(std::size_t key) {
    // Only a whole frame's backdrop is whole.
    if (in_area_ || !backdrop_.due(key)) return;
    backdrop_.taken(cw_backdrop_take() != 0);
}

// Null means that no kept picture can be used now: the page keeps none, the bounds miss the
// canvas, or the pixels could not be made. Otherwise the picture is also noted as still to be
// copied in this frame.
engine::Canvas::KeptPicture* WebCanvas::keeps_picture(int id, Rect bounds) {
    if (!cw_pictures_on()) {
        if (!pictures_.empty()) drop_pictures();
        return nullptr;
    }
    const core::PixelRect whole{0, 0, static_cast<int>(letterbox_.output_w),
                                static_cast<int>(letterbox_.output_h)};
    // Within the canvas, the pixels its areas are clipped to, as on the
    // canvas.
    core::PixelRect at = core::cover(letterbox_.to_physical(bounds));
    // The far edges are taken before x and y are moved: a picture at x -10 with width 50 ends at
    // 40, so it becomes x 0 with width 40, not 50.
    const int x1 = std::min(at.x + at.w, whole.w), y1 = std::min(at.y + at.h, whole.h);
    at.x = std::max(at.x, 0);
    at.y = std::max(at.y, 0);
    at.w = x1 - at.x;
    at.h = y1 - at.y;
    if (at.w <= 0 || at.h <= 0) return nullptr;
    Kept& kept = pictures_[id];
    // Pixels made for another place or size cannot be reused, and key 0 marks a picture that was
    // let go; either way the state starts afresh along with new pixels.
    if (kept.at != at || kept.state.key == 0) {
        kept = Kept{at, {}};
        if (!cw_picture_make(id, at.x, at.y, at.w, at.h)) {
            pictures_.erase(id);
            return nullptr;
        }
    }
    later_.emplace_back(id, at);
    return &kept.state;
}

void WebCanvas::begin_picture_area(int id, Rect area, Color clear) {
    cw_picture_target(id);
    into_picture_ = true;
    begin_area(area, clear);
}

void WebCanvas::end_picture_area() {
    end_area();
    // Resets the clips while the picture is still the target, before drawing goes back to the
    // canvas.
    begin_frame();
    cw_canvas_target();
    into_picture_ = false;
}

void WebCanvas::copy_picture(int id) {
    face_.reset();
    auto it =
        std::find_if(later_.begin(), later_.end(), [&](const auto& l) { return l.first == id; });
    // Pictures are copied in the order they were noted, so those before this one are struck off
    // too: with 3, 5, 7 waiting, copying 5 leaves 7. This happens even when the clip hides the
    // copy, as later fills can no longer count on being covered by it.
    if (it != later_.end()) later_.erase(later_.begin(), it + 1);
    if (clipped_out()) return;
    cw_picture_copy(id);
}

// Both callers pass an opaque colour. The rectangle is cut into the parts around the pictures
// still to come, and only those are painted.
void WebCanvas::fill_pixels(core::PixelRect p, std::uint32_t rgba) {
    std::vector<core::PixelRect> copied;
    for (const auto& l : later_) {
        // One let go this frame is drawn as it is, not copied.
        if (auto it = pictures_.find(l.first); it == pictures_.end() || it->second.state.key == 0)
            continue;
        copied.push_back(l.second);
    }
    for (const core::PixelRect& r : core::around(p, copied)) {
        if (r.w > 0 && r.h > 0) cw_fill_rect(r.x, r.y, r.w, r.h, rgba);
    }
}

void WebCanvas::clear_except(Color c, Rect hidden) {
    std::vector<core::PixelRect> holes;
    if (hidden.w > 0 && hidden.h > 0)
        holes.push_back(core::covered_pixels(letterbox_.to_physical(hidden), 0));
    clear_pixels(c, holes);
}

bool WebCanvas::clear_around(Color c, const std::vector<engine::Covered>& hidden) {
    // The browser draws the corners, so a pixel to spare; the band down a
    // fill is always cut, since a phone's software raster feels every pixel.
    clear_pixels(c, core::hidden_by_fills(letterbox_, hidden, 1, 0));
    return true;
}

void WebCanvas::clear_pixels(Color c, const std::vector<core::PixelRect>& holes) {
    note_whole_frame();
    begin_frame();
    // A translucent clear would let the previous frame show through, since the canvas keeps its
    // pixels.
    c.a = 255;
    const auto ow = static_cast<float>(letterbox_.output_w);
    const auto oh = static_cast<float>(letterbox_.output_h);
    Rect p{0, 0, ow, oh};
    if (letterbox_.has_bars()) {
        // Only the bars are black: filling the whole output first would
        // write every pixel of a phone's screen twice, a cost software
        // raster feels.
        p = cover(letterbox_.picture());
        std::uint32_t black = pack(Color{0, 0, 0, 255});
        // The top and bottom bars take the full width and the side bars only the rows between, so
        // no corner is painted twice. In an output 1000 wide with the picture at x 50 and 900
        // wide, the side bars are 0 to 50 and 950 to 1000.
        if (p.y > 0) cw_fill_rect(0, 0, ow, p.y, black);
        if (p.y + p.h < oh) cw_fill_rect(0, p.y + p.h, ow, oh - (p.y + p.h), black);
        if (p.x > 0) cw_fill_rect(0, p.y, p.x, p.h, black);
        if (p.x + p.w < ow) cw_fill_rect(p.x + p.w, p.y, ow - (p.x + p.w), p.h, black);
    }
    // For the same reason, not under the fills that will hide it.
    for (const core::PixelRect& r : core::around(core::cover(p), holes))
        fill_pixels(r, pack(c));
    clip_to_picture();
}

void WebCanvas::clip_to_picture() {
    if (!letterbox_.has_bars()) return;
    Rect p = cover(letterbox_.picture());
    // This has to be the bottom entry of the stack: later clips are intersected with it, and
    // pop_clip counts on finding it there.
    clips_.push_back(Clip{p, false});
    cw_push_clip(p.x, p.y, p.w, p.h);
    picture_clipped_ = true;
}

void WebCanvas::fill_rect(Rect r, Color c) {
    face_.reset();
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    const core::PixelRect p = core::snap(letterbox_.to_physical(r));
    // While drawing into a picture, later_ still speaks of places on the canvas, so nothing may be
    // left out there on its account.
    if (c.a == 255 && !into_picture_ && !later_.empty()) return fill_pixels(p, pack(c));
    cw_fill_rect(p.x, p.y, p.w, p.h, pack(c));
}

void WebCanvas::fill_rounded_rect(Rect r, float radius, Color c) {
    if (radius <= 0) return fill_rect(r, c);
    face_.reset();
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || clipped_out()) return;
    Rect p = snap(letterbox_.to_physical(r));
    auto key = core::shape_key(static_cast<int>(p.w), static_cast<int>(p.h),
                               radius * letterbox_.scale, 0, c);
    if (!key) return;
    int id = sprite(*key);
    // Remembered for a border that may come next; a shape too large for a sprite has id 0 and is
    // not joined.
    if (id != 0) face_ = Face{*key, p};
    cw_fill_rounded(p.x, p.y, p.w, p.h, key->radius(), key->rgba, id);
}

void WebCanvas::stroke_rounded_rect(Rect r, float radius, float width, Color c) {
    // Taken and cleared in one step, so a face can be joined by the very next drawing only, even
    // if this border turns out to draw nothing.
    std::optional<Face> face = std::exchange(face_, std::nullopt);
    if (c.a == 0 || r.w <= 0 || r.h <= 0 || width <= 0 || clipped_out()) return;
    core::PixelBorder b = core::pixel_border(width, letterbox_.scale, c);
    Rect p = snap(letterbox_.to_physical(r));
    auto key = core::shape_key(static_cast<int>(p.w), static_cast<int>(p.h),
                               radius * letterbox_.scale, b.pixels, b.color);
    if (!key) return;
    int pair = 0;
    // Joined only when the border snaps to the same pixels with the same stored radius; otherwise
    // pair stays 0 and the border is drawn by itself over the face.
    if (face && face->at == p && face->key.radius_q == key->radius_q)
        pair = sprite(core::with_face(*key, core::unpack_rgba(face->key.rgba)));
    cw_stroke_rounded(p.x, p.y, p.w, p.h, key->radius(), b.pixels, key->rgba, sprite(*key), pair);
}

void WebCanvas::draw_line(const Line& line) {
    face_.reset();
    BrowserTextMeasure& m = measure(line.bold);
    float w = static_cast<float>(m.width(line.text, line.px));
    float left = core::line_left(line.box, w, line.h);
    // Text is placed by its baseline: a line with top 20 and ascent 12 goes to y 32. The left edge
    // is rounded so that glyphs start on a whole pixel.
    cw_fill_text(line.text.data(), length(line.text), std::round(left),
                 line.top + m.ascent(line.px), line.px, line.bold, pack(line.color));
}

void WebCanvas::push_clip(Rect r) {
    face_.reset();
    Rect c = cover(letterbox_.to_physical(r));
    // Each entry is already cut by those below it, so the top one alone tells what is visible.
    // Clips of 0 to 50 and 60 to 100 do not meet: the entry is marked empty and the page gets a
    // size of 0, but it is still pushed, so that each pop has its match.
    if (!clips_.empty()) c = c.intersect(clips_.back().r);
    Clip clip{c, c.w <= 0 || c.h <= 0};
    clips_.push_back(clip);
    cw_push_clip(c.x, c.y, std::max(c.w, 0.f), std::max(c.h, 0.f));
}

void WebCanvas::pop_clip() {
    face_.reset();
    // The picture's own clip, pushed by clear, stays to the end of the frame.
    std::size_t floor = picture_clipped_ ? 1 : 0;
    // A pop too many is ignored on both sides, which keeps this stack as deep as the page's.
    if (clips_.size() <= floor) return;
    clips_.pop_back();
    cw_pop_clip();
}

}  // namespace web
