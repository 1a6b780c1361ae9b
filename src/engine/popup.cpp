#include "engine/popup.h"

#include "engine/app.h"

namespace engine {

Popup::Popup(std::string name, Vec2 size, int layer, PopupLook look)
    : Control(std::move(name), size), look_(look) {
    set_layer(layer);
    hide();
}

void Popup::centre() {
    set_position({(App::kWidth - size().x) / 2, (App::kHeight - size().y) / 2});
}

void Popup::open_popup() {
    centre();
    show();
}

bool Popup::gui_input(const PointerEvent&) {
    return true;
}

void Popup::draw(Canvas& canvas, const Transform& t) const {
    canvas.fill_rect({0, 0, App::kWidth, App::kHeight}, look_.dimmer);
    Rect r = t.map(local_rect());
    Vec2 off = look_.shadow_offset;
    canvas.fill_rounded_rect({r.x + off.x, r.y + off.y, r.w, r.h}, look_.radius, look_.shadow);
    canvas.fill_rounded_rect(r, look_.radius, t.paint(look_.panel));
}

}  // namespace engine
