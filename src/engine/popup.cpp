#include "engine/popup.h"

#include "engine/app.h"

namespace engine {

Popup::Popup(std::string name, Vec2 size, int layer) : Control(std::move(name), size) {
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
    canvas.fill_rect({0, 0, App::kWidth, App::kHeight}, Color{16, 24, 40, 120});
    Rect r = t.map(local_rect());
    canvas.fill_rounded_rect({r.x + 2, r.y + 6, r.w, r.h}, 24, Color{0, 0, 0, 50});
    canvas.fill_rounded_rect(r, 24, t.paint(rgb(0xffffff)));
}

}  // namespace engine
