#include "engine/popup.h"

#include "engine/app.h"

#include <algorithm>

namespace engine {

Popup::Popup(std::string name, Vec2 size, int layer, PopupLook look)
    : Control(std::move(name), size), look_(look) {
    set_layer(layer);
    hide();
}

void Popup::centre() {
    const View view = app() ? app()->view() : View{};
    // A panel made for a larger screen shrinks, whole, to fit the safe area
    // of a smaller one, and stays centred in it.
    const Rect room = view.safe_rect();
    fit(view, {room.w - 2 * MARGIN, room.h - 2 * MARGIN});
    float s = std::min({1.f, (room.w - 2 * MARGIN) / size().x, (room.h - 2 * MARGIN) / size().y});
    s = std::max(s, 0.1f);
    set_scale({s, s});
    set_position({room.x + (room.w - size().x * s) / 2, room.y + (room.h - size().y * s) / 2});
}

void Popup::open_popup() {
    centre();
    show();
}

bool Popup::gui_input(const PointerEvent&) {
    return true;
}

namespace {
// Fills `area` except `hole`, which lies inside it, with four rectangles
// that touch but never overlap, so that a translucent colour blends once.
void fill_around(Canvas& canvas, Rect area, Rect hole, Color c) {
    const float hole_bottom = hole.y + hole.h;
    const float hole_right = hole.x + hole.w;
    const Rect parts[] = {
        {area.x, area.y, area.w, hole.y - area.y},
        {area.x, hole_bottom, area.w, area.y + area.h - hole_bottom},
        {area.x, hole.y, hole.x - area.x, hole.h},
        {hole_right, hole.y, area.x + area.w - hole_right, hole.h},
    };
    for (const Rect& p : parts) {
        if (p.w > 0 && p.h > 0) canvas.fill_rect(p, c);
    }
}
}  // namespace

void Popup::draw(Canvas& canvas, const Transform& t) const {
    const Vec2 view = app() ? app()->view().size : View{}.size;
    const Rect screen{0, 0, view.x, view.y};
    Rect r = t.map(local_rect());
    const Color panel = t.paint(look_.panel);
    // Blending the whole screen is the dearest fill of a frame. An opaque
    // panel hides the dimmer under its middle, clear of its round corners
    // with a pixel to spare, so the dimmer goes only around that.
    const float inset = look_.radius + 1;
    Rect hole = Rect{r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}.intersect(screen);
    if (panel.a == 255 && hole.w > 0 && hole.h > 0)
        fill_around(canvas, screen, hole, look_.dimmer);
    else
        canvas.fill_rect(screen, look_.dimmer);
    const Vec2 off = look_.shadow_offset;
    canvas.fill_rounded_rect({r.x + off.x, r.y + off.y, r.w, r.h}, look_.radius, look_.shadow);
    // The see-through shadow stays with the dimmer while the popup stands.
    canvas.backdrop_ends();
    canvas.fill_rounded_rect(r, look_.radius, panel);
}

}  // namespace engine
