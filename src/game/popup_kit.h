#pragma once

#include <string>

#include "engine/button.h"
#include "engine/popup.h"
#include "game/styles.h"

namespace game {

// A button of a popup, in the game's look: a coloured face, white text.
inline engine::Button& popup_button(engine::Node& p, const char* name, const char* text,
                                    engine::Rect r, engine::Color fill, float text_size = 24) {
    engine::ButtonLook look = theme::BUTTON;
    look.fill = fill;
    look.fill_down = fill.modulate(engine::rgb(0xc8c8c8));
    look.text_size = text_size;
    auto& b = p.add<engine::Button>(name, engine::Vec2{r.w, r.h}, text, look);
    b.set_position({r.x, r.y});
    return b;
}

// Options of a popup that belong together, read out as a list of their own
// after the popup's buttons ("Learning: Word cards (on), Say words (off).").
// Its children stand in the popup's own units.
class OptionGroup : public engine::Node {
  public:
    OptionGroup(std::string name, std::string heading)
        : Node(std::move(name)), heading_(std::move(heading)) {}
    const std::string& heading() const { return heading_; }

  private:
    std::string heading_;
};

// A toggle of a popup, in the game's look.
inline engine::ToggleButton& popup_toggle(engine::Node& p, const char* name, const char* text,
                                          engine::Rect r) {
    auto& t = p.add<engine::ToggleButton>(name, engine::Vec2{r.w, r.h}, text, theme::TOGGLE);
    t.set_position({r.x, r.y});
    return t;
}

// A text in a box given in the popup's own units: popups shrink whole on a
// small screen, and their own texts with them.
void draw_local_text(engine::Canvas& canvas, const engine::Transform& t, std::string_view text,
                     engine::Rect local, engine::TextStyle style);

// A popup's title line across its top; `r` is the popup on the screen.
void draw_popup_title(engine::Canvas& canvas, const engine::Transform& t, engine::Rect r,
                      const std::string& title, engine::Color color, float size = 32);

}  // namespace game
