#include "game/home/home.h"

#include "engine/button.h"
#include "engine/label.h"
#include "game/global.h"
#include "game/theme.h"

namespace game {

Home::Home(GameContext& ctx) : Screen("Home"), ctx_(ctx) {
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);
    engine::TextStyle title;
    title.size = 40;
    title.bold = true;
    title.color = theme::ink;
    ui.add<engine::Label>("TitleLabel", engine::Vec2{540, 120}, "Russian Crossword", title)
        .set_position({0, 200});
    auto& play = ui.add<engine::Button>("PlayButton", engine::Vec2{300, 80}, "Play");
    play.set_position({120, 420});
    play.on_pressed.connect([this] {
        ctx_.global.set_puzzle_number(1001);
        app()->change_screen("Crossword");
    });
}

engine::Color Home::clear_color() const {
    return theme::background;
}

void Home::back_requested() {
    app()->quit();
}

}  // namespace game
