// Where the Crossword screen's controls stand on the 540 x 960 portrait screen:
// the top bar, the board area, the clue row and the keyboard.
#include "ads/ad_service.h"
#include "engine/label.h"
#include "game/board/crossword.h"
#include "game/board/keyboard_layout.h"
#include "game/global.h"
#include "game/styles.h"
#include "game/theme.h"

namespace game {

namespace {

engine::ButtonLook round_look(engine::Color fill) {
    engine::ButtonLook look = theme::BUTTON;
    look.fill = fill;
    look.fill_down = fill.modulate(theme::pressed_shade);
    look.radius = 26;
    look.text_size = 34;
    return look;
}

engine::ButtonLook key_look() {
    engine::ButtonLook look = theme::BUTTON;
    look.fill = theme::key_face;
    look.fill_down = theme::key_face_down;
    look.text = theme::key_text;
    look.radius = 8;
    look.text_size = 30;
    look.bold = false;
    return look;
}

}  // namespace

void Crossword::build_layout() {
    // The interface sits on layer 1, above the board and out of the camera's view.
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);

    auto& bar = ui.add<engine::Panel>("TopBar", engine::Vec2{theme::SCREEN_W, theme::TOP_BAR_H},
                                      theme::bar);
    (void)bar;
    engine::TextStyle title_style;
    title_style.size = 24;
    title_style.bold = true;
    title_style.color = theme::on_bar;
    auto& title =
        ui.add<engine::Label>("TitleLabel", engine::Vec2{300, theme::TOP_BAR_H},
                              PausePopup::title_for(ctx_.global.get_puzzle_number()), title_style);
    title.set_position({120, 0});

    engine::ButtonLook coins = round_look(theme::gold);
    coins.text = theme::ink;
    coins.text_size = 26;
    coins.radius = 20;
    // Every digit of even a hand-edited huge balance stays readable.
    coins.shrink_text = true;
    coins.min_text_size = 6;
    CoinsButton = &ui.add<engine::Button>("CoinsButton", engine::Vec2{104, 44}, "0", coins);
    CoinsButton->set_position({theme::SCREEN_W - 114, 8});

    // In the top bar, so that they never cover a square of the board.
    engine::ButtonLook zoom = round_look(theme::zoom_button);
    zoom.radius = 22;
    zoom.text_size = 30;  // the line of a larger size is taller than the button
    ZoomOutButton = &ui.add<engine::Button>("ZoomOutButton", engine::Vec2{48, 44}, "−", zoom);
    ZoomOutButton->set_position({8, 8});
    ZoomInButton = &ui.add<engine::Button>("ZoomInButton", engine::Vec2{48, 44}, "+", zoom);
    ZoomInButton->set_position({62, 8});

    // The clue row and the keyboard stand on one panel that takes stray touches.
    auto& deck = ui.add<engine::Panel>(
        "KeyboardPanel", engine::Vec2{theme::SCREEN_W, theme::SCREEN_H - theme::BOARD_BOTTOM},
        theme::keyboard_panel);
    deck.set_position({0, theme::BOARD_BOTTOM});

    engine::ButtonLook clue_button = round_look(theme::accent);
    clue_button.radius = 12;
    PrevClueButton =
        &ui.add<engine::Button>("PrevClueButton", engine::Vec2{52, 60}, "‹", clue_button);
    PrevClueButton->set_position({6, kClueRowY});
    NextClueButton =
        &ui.add<engine::Button>("NextClueButton", engine::Vec2{52, 60}, "›", clue_button);
    NextClueButton->set_position({theme::SCREEN_W - 58, kClueRowY});
    auto& clue_back =
        ui.add<engine::Panel>("ClueBackground", engine::Vec2{412, 60}, theme::clue_panel, 12);
    clue_back.set_position({64, kClueRowY});
    clue_back.set_filter(engine::Control::Filter::Ignore);
    engine::TextStyle clue_style;
    clue_style.size = 24;
    clue_style.color = theme::ink;
    clue_style.wrap = true;
    clue_style.min_size = 13;
    ClueLabel = &ui.add<engine::Label>("ClueLabel", engine::Vec2{400, 56}, "", clue_style);
    ClueLabel->set_position({70, kClueRowY + 2});

    for (const KeySpec& k : KEYBOARD) {
        auto& b = ui.add<engine::Button>(k.name, engine::Vec2{k.w, kKeyH}, k.letter, key_look());
        b.set_position({k.x, k.y});
        keys_.push_back(&b);
    }
    engine::ButtonLook special = key_look();
    special.fill = theme::special_key;
    special.fill_down = theme::special_key_down;
    special.text_size = 24;  // the Backspace sign is wider than the letters
    MenuKey = &ui.add<engine::Button>("MenuKey", engine::Vec2{kSpecialW, kKeyH}, "☰", special);
    MenuKey->set_position({kMenuKeyX, kRow3Y});
    Backspace = &ui.add<engine::Button>("Backspace", engine::Vec2{kSpecialW, kKeyH}, "⌫", special);
    Backspace->set_position({kBackspaceX, kRow3Y});

    PausePopup_ = &add<PausePopup>(ctx_);
    LevelCompletePopup_ = &add<LevelCompletePopup>(ctx_.global);
    RevealPopupg_ = &add<RevealPopupg>();
    VideoLoadTimer = &add<engine::Timer>("VideoLoadTimer", 1.0, true, true);
    ads_ = &add<ads::AdService>(ctx_.ad_settings);
    auto& home = add<engine::Node>("CameraHome");
    PinchCamera_ = &add<PinchCamera>(&Puzzle_);
    PinchCamera_->target = &home;
}

}  // namespace game
