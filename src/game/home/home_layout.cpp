// Where the Home screen's controls stand: the top bar, the tabs, and a grid
// of numbered tiles per tab, with as many columns as the screen's width
// holds.
#include <algorithm>
#include <cmath>

#include "ads/ad_service.h"
#include "engine/label.h"
#include "game/home/due_badge.h"
#include "game/home/home.h"
#include "game/home/puzzle_button.h"
#include "game/home/puzzle_list_scroll.h"
#include "game/puzzle_numbers.h"
#include "game/styles.h"
#include "game/coins.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kTile = 112;  // the largest tile
// Three tiles of 80 with their gaps and side margins need a width of 304. On anything narrower the
// tiles stay at 80 and the margins give way.
constexpr float kMinTile = 80;
constexpr float kGap = 16;
// Indexed by tab, as are kTabCollections and DIFFICULTIES, so all three must keep the same order.
constexpr const char* kPages[] = {"EasyPage", "NormalPage", "HardPage"};
constexpr Collection kTabCollections[] = {Collection::AllPuzzleButtons, Collection::NormalButtons,
                                          Collection::HardButtons};
}  // namespace

// Makes every control once and keeps pointers to those used later. Most get an empty or
// provisional size here, because layout() sets the real one.
void Home::build_layout() {
    // Made before the popups, which are handed a reference to it.
    Sounds_ = &add<Sounds>(HOME_SOUNDS, "Home", ctx_.sounds);
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);

    top_bar_ = &ui.add<engine::Panel>("TopBar", engine::Vec2{}, theme::bar);
    engine::TextStyle title;
    title.size = 28;
    title.bold = true;
    title.color = theme::on_bar;
    title.h = engine::HAlign::Left;
    title.wrap = true;
    title.min_size = 14;
    title_ = &ui.add<engine::Label>("TitleLabel", engine::Vec2{}, "Russian Crossword", title);

    engine::ButtonLook menu = theme::BUTTON;
    menu.fill = theme::menu_button;
    menu.fill_down = theme::menu_button_down;
    menu.radius = 14;
    menu.text_size = 30;
    MenuButton = &ui.add<engine::Button>("MenuButton", engine::Vec2{58, 58}, "☰", menu);
    DueBadge_ = &ui.add<DueBadge>();

    engine::ButtonLook coins = theme::BUTTON;
    coins.fill = theme::gold;
    coins.fill_down = theme::gold.modulate(theme::pressed_shade);
    coins.text = theme::ink;
    coins.radius = 22;
    coins.text_size = 26;
    // A long balance shrinks to the smallest readable size; one longer
    // still (a hand-edited file) shows in short on the face.
    coins.shrink_text = true;
    coins.min_text_size = 12;
    // The local variable named coins does not hide the namespace here: a name in front of :: is
    // looked up only among namespaces and types.
    coins.short_text = &coins::short_balance;
    CoinsButton = &ui.add<engine::Button>("CoinsButton", engine::Vec2{110, 48}, "0", coins);

    PuzzleTabs =
        &ui.add<engine::TabBar>("PuzzleTabs", engine::Vec2{510, 64},
                                std::vector<std::string>{"Easy", "Normal", "Hard"}, theme::TABS);

    for (int tab = 0; tab < 3; ++tab) {
        auto& page = ui.add<engine::Node>(kPages[tab]);
        // The first page starts visible, in line with selected_tab starting at 0.
        page.set_visible(tab == 0);
        pages_.push_back(&page);
        auto& list = page.add<PuzzleListScroll>(*this, tab, engine::Vec2{});
        lists.push_back(&list);
        // Buttons are made in rising order, and _get_open_puzzle() takes the first unfinished one
        // in collection order, so the next puzzle to open is the lowest one left in its
        // difficulty.
        for (int i = 0; i < PUZZLES_PER_DIFFICULTY; ++i) {
            // The number identifies the puzzle across all difficulties, while the face shows its
            // place within the tab, so each tab counts from 1.
            int number = puzzle_number(DIFFICULTIES[tab], i + 1);
            auto& b = list.content().add<PuzzleButton>(ctx_, number, engine::Vec2{kTile, kTile});
            b.set_button_text(std::to_string(i + 1));
            // Easy holds every button; the other two hold their own tab's.
            b.add_to_collection(collection_name(Collection::AllPuzzleButtons));
            if (tab > 0) b.add_to_collection(collection_name(kTabCollections[tab]));
        }
    }

    HomeMenuPopup_ = &add<HomeMenuPopup>(ctx_, *Sounds_);
    ResetPopup_ = &add<ResetPopup>(*Sounds_);
    ConnectionErrorPopup_ = &add<ConnectionErrorPopup>();
    DailyRewardsPopup_ = &add<DailyRewardsPopup>(*Sounds_);
    LoadSavedPuzzlePopup_ = &add<LoadSavedPuzzlePopup>(ctx_, *Sounds_);
    VideoLoadTimer = &add<engine::Timer>("VideoLoadTimer", 1.0, true, true);
    ads_ = &add<ads::AdService>(ctx_.ad_settings);
    // Comes last because layout() dereferences the controls and walks the lists filled above.
    layout(ctx_.app.view());
}

// Works everything out from the view it is given and keeps no sizes between calls, so it can be
// run again whenever the view changes.
void Home::layout(const engine::View& view) {
    const float W = view.size.x;
    const float H = view.size.y;
    const engine::Insets& safe = view.safe;
    const float left = safe.left;
    const float right = W - safe.right;
    // A short landscape screen keeps its height for the list.
    const bool short_screen = H < 520;
    const float bar_h = short_screen ? 60 : 84;
    const float bar_bottom = safe.top + bar_h;
    top_bar_->set_position({0, 0});
    top_bar_->set_size({W, bar_bottom});
    const float menu_side = short_screen ? 48 : 58;
    MenuButton->set_size({menu_side, menu_side});
    MenuButton->set_position({left + 14, safe.top + (bar_h - menu_side) / 2});
    // The badge sits on the menu button's top right corner, wherever it is.
    DueBadge_->set_position(MenuButton->position() + engine::Vec2{menu_side - 18, -8});
    const float coins_w = W < 360 ? 88 : 110;
    CoinsButton->set_position({right - coins_w - 14, safe.top + (bar_h - 48) / 2});
    CoinsButton->set_size({coins_w, 48});
    // Clears the badge as well as the button: with a 58 wide button the badge runs from left + 54
    // to left + 84.
    const float title_x = left + 86;
    title_->set_position({title_x, safe.top});
    // The title gets what remains up to the coins button, which therefore has to be placed first.
    // On a 320 wide screen without insets the coins start at 218, leaving the title 124.
    title_->set_size({CoinsButton->position().x - 8 - title_x, bar_h});

    const float tabs_h = short_screen ? 52 : 64;
    const float tabs_y = bar_bottom + (short_screen ? 6 : 12);
    const float tabs_w = std::min(right - left - 30, 640.f);
    PuzzleTabs->set_bar_size({tabs_w, tabs_h});
    PuzzleTabs->set_position({left + (right - left - tabs_w) / 2, tabs_y});

    // As many columns of tiles as fit, at least three; the tiles shrink
    // (to no less than a finger needs) before a column is dropped.
    const float list_y = tabs_y + tabs_h + (short_screen ? 6 : 12);
    const float width = right - left;
    // A row of n full tiles needs n * 128 + 16. A width of 800 gives 784 / 128 = 6 columns; a
    // width of 360 gives 2, which is raised to 3.
    const int columns = std::clamp(static_cast<int>((width - kGap) / (kTile + kGap)), 3, 10);
    const auto cols = static_cast<float>(columns);
    // At 360 with three columns the tile is (360 - 32 - 32) / 3, about 98.7. At 800 with six it
    // would be 114.7 and is held at 112.
    const float tile = std::clamp((width - 2 * kGap - (cols - 1) * kGap) / cols, kMinTile, kTile);
    // Shares the width left over between both sides, so the grid stays centred when the tile size
    // was clamped: 24 each side at 800.
    const float margin = left + (width - cols * tile - (cols - 1) * kGap) / 2;
    // Rounded up so that a partly filled last row still gets its height.
    const float rows = std::ceil(static_cast<float>(PUZZLES_PER_DIFFICULTY) / cols);
    // The bottom inset is added to the content, not taken from the list, so the last row can
    // scroll clear of it while the list reaches the screen's edge.
    const float content_h = kGap + rows * (tile + kGap) + kGap + safe.bottom;
    for (PuzzleListScroll* list : lists) {
        list->set_position({0, list_y});
        list->set_size({W, H - list_y});
        list->set_content_size({W, content_h});
        for (std::size_t i = 0; i < list->content().child_count(); ++i) {
            auto* b = dynamic_cast<PuzzleButton*>(&list->content().child(i));
            // A child that is not a tile is skipped but still uses up an index, so it would leave
            // a hole in the grid.
            if (!b) continue;
            const auto col = static_cast<float>(static_cast<int>(i) % columns);
            // With three columns, index 7 lands in column 1 of row 2, both counted from 0.
            const int whole_rows = static_cast<int>(i) / columns;
            const auto row = static_cast<float>(whole_rows);
            b->set_tile_size({tile, tile});
            b->set_position({margin + col * (tile + kGap), kGap + row * (tile + kGap)});
        }
    }
}

}  // namespace game
