// Where the Home screen's controls stand: the top bar, the tabs, and a grid
// of numbered tiles per tab.
#include <cmath>

#include "ads/ad_service.h"
#include "engine/label.h"
#include "game/home/home.h"
#include "game/home/puzzle_button.h"
#include "game/home/puzzle_list_scroll.h"
#include "game/puzzle_numbers.h"
#include "game/styles.h"
#include "game/theme.h"

namespace game {

namespace {
constexpr float kBarH = 84;
constexpr float kTabsY = 96;
constexpr float kListY = 172;
constexpr int kColumns = 4;
constexpr float kTile = 112;
constexpr float kGap = 16;
constexpr float kMargin = (theme::SCREEN_W - kColumns * kTile - (kColumns - 1) * kGap) / 2;
constexpr const char* kPages[] = {"EasyPage", "NormalPage", "HardPage"};
constexpr Collection kTabCollections[] = {Collection::AllPuzzleButtons, Collection::NormalButtons, Collection::HardButtons};
}  // namespace

void Home::build_layout() {
    Sounds_ = &add<Sounds>(HOME_SOUNDS, "Home", ctx_.sounds);
    auto& ui = add<engine::Node>("Interface");
    ui.set_layer(1);

    ui.add<engine::Panel>("TopBar", engine::Vec2{theme::SCREEN_W, kBarH}, theme::bar);
    engine::TextStyle title;
    title.size = 28;
    title.bold = true;
    title.color = theme::on_bar;
    title.h = engine::HAlign::Left;
    // Wide enough for the title in the bold face, short of the coins.
    ui.add<engine::Label>("TitleLabel", engine::Vec2{316, kBarH}, "Russian Crossword", title)
        .set_position({86, 0});

    engine::ButtonLook menu = theme::BUTTON;
    menu.fill = theme::menu_button;
    menu.fill_down = theme::menu_button_down;
    menu.radius = 14;
    menu.text_size = 30;
    MenuButton = &ui.add<engine::Button>("MenuButton", engine::Vec2{58, 58}, "☰", menu);
    MenuButton->set_position({14, 13});

    engine::ButtonLook coins = theme::BUTTON;
    coins.fill = theme::gold;
    coins.fill_down = theme::gold.modulate(theme::pressed_shade);
    coins.text = theme::ink;
    coins.radius = 22;
    coins.text_size = 26;
    // Every digit of even a hand-edited huge balance stays readable.
    coins.shrink_text = true;
    coins.min_text_size = 6;
    CoinsButton = &ui.add<engine::Button>("CoinsButton", engine::Vec2{110, 48}, "0", coins);
    CoinsButton->set_position({theme::SCREEN_W - 124, 18});

    PuzzleTabs =
        &ui.add<engine::TabBar>("PuzzleTabs", engine::Vec2{theme::SCREEN_W - 30, 64},
                                std::vector<std::string>{"Easy", "Normal", "Hard"}, theme::TABS);
    PuzzleTabs->set_position({15, kTabsY});

    const float list_h = theme::SCREEN_H - kListY;
    const float rows = static_cast<float>(PUZZLES_PER_DIFFICULTY) / kColumns;
    const float content_h = kGap + std::ceil(rows) * (kTile + kGap) + kGap;
    for (int tab = 0; tab < 3; ++tab) {
        auto& page = ui.add<engine::Node>(kPages[tab]);
        page.set_visible(tab == 0);
        pages_.push_back(&page);
        auto& list = page.add<PuzzleListScroll>(*this, tab, engine::Vec2{theme::SCREEN_W, list_h});
        list.set_position({0, kListY});
        list.set_content_size({theme::SCREEN_W, content_h});
        lists.push_back(&list);
        for (int i = 0; i < PUZZLES_PER_DIFFICULTY; ++i) {
            int number = puzzle_number(DIFFICULTIES[tab], i + 1);
            auto& b = list.content().add<PuzzleButton>(ctx_, number, engine::Vec2{kTile, kTile});
            b.set_position({kMargin + static_cast<float>(i % kColumns) * (kTile + kGap),
                            kGap + static_cast<float>(i / kColumns) * (kTile + kGap)});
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
}

}  // namespace game
