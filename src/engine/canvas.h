#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    float size = 24;
    Color color{0, 0, 0, 255};
    HAlign h = HAlign::Centre;
    VAlign v = VAlign::Centre;
    bool bold = false;
    // Long texts first wrap onto more lines, then shrink, so that they never
    // leave their box.
    bool wrap = false;
    float min_size = 10;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// An opaque rectangle, rounded by `radius`, that a frame draws over what is
// there, nothing clipping it: a canvas may leave the pixels it hides to it.
// Empty when there is none.
struct Covered {
    Rect rect{0, 0, 0, 0};
    float radius = 0;
};

// What a backend draws with, in logical screen units (540 x 960). Drawing is
// const on the node side: nodes describe themselves, they change nothing.
class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void clear(Color c) = 0;
    // The same clear, when an opaque fill drawn later in the frame, with
    // nothing clipping it, hides `hidden`: a canvas that pays for every
    // pixel written may leave that part to the fill.
    virtual void clear_except(Color c, Rect /*hidden*/) { clear(c); }
    // The same again, with every opaque fill drawn later in the frame that
    // hides part of the clear: each rectangle already cut to the clips
    // around it, and taken as rounded by its radius at all four corners,
    // which never claims a pixel the fill leaves. A canvas that takes it
    // says true; false leaves the clear to clear_except() or clear().
    virtual bool clear_around(Color /*c*/, const std::vector<Covered>& /*hidden*/) { return false; }
    virtual void fill_rect(Rect r, Color c) = 0;
    virtual void fill_rounded_rect(Rect r, float radius, Color c) = 0;
    virtual void stroke_rounded_rect(Rect r, float radius, float width, Color c) = 0;
    virtual void draw_text(std::string_view utf8, Rect box, const TextStyle& style) = 0;
    // Width and height of one line of text at a size.
    virtual Vec2 measure_text(std::string_view utf8, float size, bool bold) = 0;
    virtual void push_clip(Rect r) = 0;
    virtual void pop_clip() = 0;

    // Drawing only part of a frame over the last one: the areas, in logical
    // units, that cover the given damage on this canvas's pixels (grown to
    // whole pixels, merged); nothing to draw the whole frame instead, which
    // is all a canvas that does not keep its pixels can do.
    virtual std::optional<std::vector<Rect>> damage_areas(const std::vector<Rect>&) {
        return std::nullopt;
    }
    // One area's drawing starts with its clip and the clear colour under it
    // (filled a little past the area, so that every pixel the clip lets
    // through is painted whatever the rounding), and ends with end_area().
    virtual void begin_area(Rect area, Color clear) {
        push_clip(area);
        clear.a = 255;
        fill_rect({area.x - 2, area.y - 2, area.w + 4, area.h + 4}, clear);
    }
    virtual void end_area() { pop_clip(); }

    // Said by a popup once its dimmer is down: all that was drawn before is
    // the backdrop it covers, and it stays the same while the popup is open.
    virtual void backdrop_ends() {}
    // A canvas that keeps pixels may keep that backdrop, dimmed, as one
    // picture, known by a digest of what drew it (`key`), and copy it rather
    // than blend the whole screen again each frame. draw_kept_backdrop()
    // draws it, when it is the one kept and fits the output, and says so.
    // `over` is the opaque panel drawn next, whose inside need not be copied.
    virtual bool draw_kept_backdrop(std::size_t /*key*/, const Covered& /*over*/) { return false; }
    virtual void keep_backdrop(std::size_t /*key*/) {}
    // Asked once for each frame that has a backdrop, before it is drawn:
    // true when the canvas would keep it from this frame, which is then
    // drawn whole rather than only where it changed.
    virtual bool wants_backdrop(std::size_t /*key*/) { return false; }

    // Said around a group of nodes the app draws as one picture (a board's
    // squares, a keyboard's keys; see Node::set_kept_picture): what is drawn
    // between, and under it, may be kept as pixels of its own and copied
    // while it stays the same. A canvas that does not keep pixels draws it
    // as any other drawing.
    virtual void picture_starts(int /*id*/) {}
    virtual void picture_ends() {}
    // A canvas that keeps pixels may keep each such picture, with all that
    // is drawn under it, and copy it in whole frames. keeps_picture() gives
    // what it keeps of picture `id` within `bounds` (logical), or nothing
    // when it keeps none; see DisplayList for how the state is kept.
    struct KeptPicture {
        // Its pixels show the picture of this digest (0: nothing yet), but
        // for the `stale` areas (logical), where they lag behind it.
        std::size_t key = 0;
        std::vector<Rect> stale;
    };
    virtual KeptPicture* keeps_picture(int /*id*/, Rect /*bounds*/) { return nullptr; }
    // Drawing into picture `id`'s pixels rather than the canvas: one area,
    // as begin_area() starts one on the canvas, ended by end_picture_area().
    virtual void begin_picture_area(int /*id*/, Rect /*area*/, Color /*clear*/) {}
    virtual void end_picture_area() {}
    // Copies picture `id`'s pixels into the canvas, within the clips pushed.
    virtual void copy_picture(int /*id*/) {}
};

}  // namespace engine
