// Where the Crossword screen's controls stand, for any shape of the screen.
// Portrait: the top bar, the board's area, the clue row and the keyboard,
// top to bottom. Landscape: the board's area on the left, and the top bar,
// the clue row and the keyboard on the right. The board is laid out for an
// area of its own, 540 x 552 units below a 60-unit bar (the catalogue's grid
// positions are points of it), which is scaled to fit the room it gets.
#include <algorithm>
#include <array>
#include <cmath>

#include "ads/ad_service.h"
#include "engine/label.h"
#include "game/board/crossword.h"
#include "game/board/keyboard_layout.h"
#include "game/board/top_bar.h"
#include "game/coins.h"
#include "game/global.h"
#include "game/styles.h"
#include "game/theme.h"

namespace game {

namespace {

// The board's own area: what a 540 x 960 portrait screen shows of it
// between its top bar and its clue row.
constexpr engine::Rect kBoardArea{0, theme::TOP_BAR_H, theme::SCREEN_W,
                                  theme::BOARD_BOTTOM - theme::TOP_BAR_H};
constexpr float kButtonH = 44;  // every button of the bars: a finger's width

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
    // A letter stays inside a narrow phone's key.
    look.shrink_text = true;
    look.min_text_size = 14;
    return look;
}

constexpr float kPlaceTagW = 84;
constexpr float kPlaceTagH = 22;
// The tag stands on the clue panel's top edge but clear of the clue's own
// box, which a clue of two lines fills to its top; it takes this much room
// above the panel.
constexpr float kPlaceTagRise = kPlaceTagH - 8;

void put(engine::Control& c, engine::Rect r) {
    c.set_position({r.x, r.y});
    c.set_size({r.w, r.h});
}

}  // namespace

void Crossword::build_layout() {
    // The interface sits on layer 1, above the board and out of the camera's view.
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);

    // The keyboard's panel comes first: in landscape the top bar stands on it.
    auto& deck = ui.add<engine::Panel>("KeyboardPanel", engine::Vec2{}, theme::keyboard_panel);
    auto& bar = ui.add<engine::Panel>("TopBar", engine::Vec2{}, theme::bar);
    engine::TextStyle title_style;
    title_style.size = 24;
    title_style.bold = true;
    title_style.color = theme::on_bar;
    // A long title on a narrow phone takes two lines before it shrinks.
    title_style.wrap = true;
    title_style.min_size = 12;
    auto& title =
        ui.add<engine::Label>("TitleLabel", engine::Vec2{},
                              PausePopup::title_for(ctx_.global.get_puzzle_number()), title_style);

    engine::ButtonLook coins = round_look(theme::gold);
    coins.text = theme::ink;
    coins.text_size = 26;
    coins.radius = 20;
    // A long balance shrinks to the smallest readable size; one longer
    // still (a hand-edited file) shows in short on the face.
    coins.shrink_text = true;
    coins.min_text_size = 12;
    coins.short_text = &coins::short_balance;
    CoinsButton = &ui.add<engine::Button>("CoinsButton", engine::Vec2{}, "0", coins);

    // In the top bar, so that they never cover a square of the board.
    engine::ButtonLook zoom = round_look(theme::zoom_button);
    zoom.radius = 22;
    zoom.text_size = 30;  // the line of a larger size is taller than the button
    ZoomOutButton = &ui.add<engine::Button>("ZoomOutButton", engine::Vec2{}, "−", zoom);
    ZoomInButton = &ui.add<engine::Button>("ZoomInButton", engine::Vec2{}, "+", zoom);
    // The top bar changes only with the coins or a zoom button's press: its
    // texts and shapes cost the page more drawn again than copied.
    for (engine::Node* n :
         std::array<engine::Node*, 5>{&bar, &title, CoinsButton, ZoomOutButton, ZoomInButton})
        n->set_kept_picture(kBarPicture);

    engine::ButtonLook clue_button = round_look(theme::accent);
    clue_button.radius = 12;
    clue_button.shrink_text = true;  // a short clue row keeps its arrows inside
    clue_button.min_text_size = 16;
    PrevClueButton = &ui.add<engine::Button>("PrevClueButton", engine::Vec2{}, "‹", clue_button);
    NextClueButton = &ui.add<engine::Button>("NextClueButton", engine::Vec2{}, "›", clue_button);
    auto& clue_back =
        ui.add<engine::Panel>("ClueBackground", engine::Vec2{}, theme::clue_panel, 12);
    clue_back.set_filter(engine::Control::Filter::Ignore);
    engine::TextStyle clue_style;
    clue_style.size = 24;
    clue_style.color = theme::ink;
    clue_style.wrap = true;
    clue_style.min_size = 13;
    ClueLabel = &ui.add<engine::Label>("ClueLabel", engine::Vec2{}, "", clue_style);
    // A tab on the clue panel's top edge, over nothing that takes a touch.
    PlaceTag = &ui.add<engine::Panel>("PlaceTag", engine::Vec2{}, theme::accent, 10);
    PlaceTag->set_filter(engine::Control::Filter::Ignore);
    engine::TextStyle place_style;
    place_style.size = 15;
    place_style.bold = true;
    place_style.color = theme::on_bar;
    PlaceLabel = &PlaceTag->add<engine::Label>("PlaceLabel", engine::Vec2{}, "", place_style);
    PlaceLabel->set_filter(engine::Control::Filter::Ignore);
    PlaceTag->hide();
    // The clue row too: it changes only with the word.
    for (engine::Node* n : std::array<engine::Node*, 5>{PrevClueButton, NextClueButton, &clue_back,
                                                        ClueLabel, PlaceTag})
        n->set_kept_picture(kClueRowPicture);
    WordCard_ = &ui.add<WordCard>();

    for (const KeySpec& k : KEYBOARD)
        keys_.push_back(&ui.add<engine::Button>(k.name, engine::Vec2{}, k.letter, key_look()));
    engine::ButtonLook special = key_look();
    special.fill = theme::special_key;
    special.fill_down = theme::special_key_down;
    special.text_size = 24;  // the Backspace sign is wider than the letters
    MenuKey = &ui.add<engine::Button>("MenuKey", engine::Vec2{}, "☰", special);
    Backspace = &ui.add<engine::Button>("Backspace", engine::Vec2{}, "⌫", special);
    for (engine::Button* key : keys_)
        key->set_kept_picture(kKeysPicture);
    MenuKey->set_kept_picture(kKeysPicture);
    Backspace->set_kept_picture(kKeysPicture);
    layout_parts_ = {&bar, &title, &deck, &clue_back};

    PausePopup_ = &add<PausePopup>(ctx_);
    LevelCompletePopup_ = &add<LevelCompletePopup>(ctx_.global);
    RevealPopupg_ = &add<RevealPopupg>();
    HowToPopup_ = &add<HowToPopup>();
    Celebration_ = &add<Celebration>();
    VideoLoadTimer = &add<engine::Timer>("VideoLoadTimer", 1.0, true, true);
    ads_ = &add<ads::AdService>(ctx_.ad_settings);
    auto& home = add<engine::Node>("CameraHome");
    PinchCamera_ = &add<PinchCamera>(&Puzzle_);
    PinchCamera_->target = &home;
    layout(ctx_.app.view());
}

void Crossword::layout(const engine::View& view) {
    using engine::Rect;
    const float W = view.size.x;
    const float H = view.size.y;
    const engine::Insets& safe = view.safe;
    const bool landscape = view.landscape();
    const bool small = std::min(W, H) < 360 || landscape;

    // The pane of the bars and the keyboard: the whole width in portrait,
    // the right half in landscape.
    const float pane_x = landscape ? std::round(W / 2) : 0;
    const float pane_l = landscape ? pane_x : safe.left;
    const float pane_r = W - safe.right;
    const float pane_w = pane_r - pane_l;

    KeySizes sizes;
    sizes.min_key_w = view.roomy() ? 44 : landscape ? 32 : W < 360 ? 26 : 30;
    sizes.min_special = small ? 40 : 44;
    const int rows = keyboard_rows(pane_w, sizes);

    const float bar_h = top_bar_height(view);
    const float clue_h = std::clamp(std::round(H / 16), 44.f, 60.f);
    const float bottom = std::clamp(std::round(H / 96), 4.f, 10.f);
    const float min_key_h = small ? 40 : 44;
    float key_h = std::clamp(std::round(H / (rows == 3 ? 12.f : 14.f)), min_key_h, 80.f);
    if (landscape) {
        // The keys share the pane's height with the two bars.
        const float room =
            H - safe.top - safe.bottom - bar_h - kPlaceTagRise - clue_h - 8 - 6 - bottom;
        const float per_row = room / static_cast<float>(rows);
        key_h = std::clamp(std::floor(per_row / 1.15f), min_key_h, 80.f);
    }
    sizes.key_h = key_h;
    auto keys_height = [&] { return plan_keyboard({0, 0}, pane_w, sizes).height; };
    float keys_h = keys_height();
    // In portrait the board keeps the area it had before the clue's tag:
    // the tag's room comes out of the keys, as far as their smallest size.
    const float deck_kept = H - safe.bottom - bottom - keys_h - 8 - clue_h - 6;
    if (!landscape) {
        const float goal = keys_h - kPlaceTagRise;
        while (keys_h > goal && sizes.key_h > min_key_h) {
            sizes.key_h -= 1;
            keys_h = keys_height();
        }
    }
    const float keys_y = H - safe.bottom - bottom - keys_h;
    const KeyboardPlan plan = plan_keyboard({pane_l, keys_y}, pane_w, sizes);
    const float bar_bottom = safe.top + bar_h;
    const float clue_y = landscape ? bar_bottom + 8 + kPlaceTagRise : keys_y - 8 - clue_h;
    const float deck_y = landscape ? 0 : std::min(deck_kept, clue_y - 6 - kPlaceTagRise);

    auto [bar, title, deck, clue_back] = layout_parts_;
    put(*bar, {pane_x, 0, W - pane_x, bar_bottom});
    put(*deck, {pane_x, deck_y, W - pane_x, H - deck_y});

    const float button_y = safe.top + (bar_h - kButtonH) / 2;
    const float coins_w = pane_w >= 440 ? 104 : 92;
    put(*ZoomOutButton, {pane_l + 8, button_y, 48, kButtonH});
    put(*ZoomInButton, {pane_l + 62, button_y, 48, kButtonH});
    const Rect coins_r{pane_r - coins_w - 10, button_y, coins_w, kButtonH};
    put(*CoinsButton, coins_r);
    put(*title, {pane_l + 120, safe.top, coins_r.x - 6 - (pane_l + 120), bar_h});

    const float arrow_w = 52;
    put(*PrevClueButton, {pane_l + 6, clue_y, arrow_w, clue_h});
    put(*NextClueButton, {pane_r - 6 - arrow_w, clue_y, arrow_w, clue_h});
    const Rect clue_r{pane_l + 64, clue_y, pane_w - 128, clue_h};
    put(*clue_back, clue_r);
    put(*ClueLabel, {clue_r.x + 6, clue_y + 2, clue_r.w - 12, clue_h - 4});
    put(*PlaceTag, {clue_r.x + 10, clue_y + 2 - kPlaceTagH, kPlaceTagW, kPlaceTagH});
    put(*PlaceLabel, {0, 0, kPlaceTagW, kPlaceTagH});

    for (std::size_t k = 0; k < keys_.size(); ++k)
        put(*keys_[k], plan.keys[k]);
    put(*MenuKey, plan.menu);
    put(*Backspace, plan.backspace);

    // The board's area: what the bars and the keyboard leave, with its own
    // units scaled to fit it, centred.
    const Rect room =
        landscape ? Rect{safe.left, safe.top, pane_x - safe.left, H - safe.top - safe.bottom}
                  : Rect{safe.left, bar_bottom, W - safe.left - safe.right, deck_y - bar_bottom};
    const float s = std::min(room.w / kBoardArea.w, room.h / kBoardArea.h);
    engine::Camera& cam = ctx_.app.camera();
    // The word card stands above the clue row in portrait, and at the foot of
    // the board's area in landscape, where the clue row is at the top; when
    // the word in play lies under it, at the top of the board's area. It
    // takes the width it has, up to a line a reader takes in at a glance.
    const float card_h = WordCard::kHeight;
    const float card_room = landscape ? room.w - 24 : pane_w - 16;
    const float card_w = std::min(card_room, 520.f);
    const float card_x =
        (landscape ? room.x : pane_l) + (landscape ? room.w : pane_w) / 2 - card_w / 2;
    const float low_y = landscape ? room.y + room.h - card_h - 12 : deck_y - 10 - card_h;
    const float high_y = landscape ? room.y + 12 : bar_bottom + 8;
    WordCard_->set_places({card_x, low_y, card_w, card_h}, {card_x, high_y, card_w, card_h});
    cam.area_scale = s;
    cam.area_origin = {room.x + (room.w - kBoardArea.w * s) / 2 - kBoardArea.x * s,
                       room.y + (room.h - kBoardArea.h * s) / 2 - kBoardArea.y * s};
}

}  // namespace game
