// The flick of a puzzle list: the samples of the last 100 ms decide it.
#include "game/home/puzzle_list_scroll.h"

#include <gtest/gtest.h>

#include "game/home/home.h"
#include "game_fixture.h"

namespace {

using K = engine::PointerEvent::Kind;

class FlickTest : public ::testing::Test {
  protected:
    fixture::Game g;
    game::PuzzleListScroll* list = nullptr;
    void SetUp() override {
        g.start(std::nullopt);
        auto& home = *dynamic_cast<game::Home*>(g.app.screen());
        home.DailyRewardsPopup_->hide();
        list = home.lists[0];
        list->set_content_size({540, 10000});  // room for the whole flick
    }
    void at(std::uint64_t tick, K kind, float y) {
        g.platform.set_ticks_ms(tick);
        g.app.push_input(engine::PointerEvent{kind, {270, y}, 1, {}});
        g.frames(1);
    }
};

TEST_F(FlickTest, FollowsTheFingerThenFlicksByFifteenTimesTheRecentMove) {
    at(1000, K::Press, 800);
    at(1050, K::Motion, 700);
    EXPECT_EQ(list->scroll_vertical(), 100);
    at(1080, K::Release, 600);
    // The three samples lie within 100 ms: d = -200, duration 0.2 s, so the
    // target is 100 + 200 * 0.2 * 15 = 700, reached linearly over 12 frames.
    g.frames(5);
    EXPECT_GT(list->scroll_vertical(), 100);
    EXPECT_LT(list->scroll_vertical(), 700);
    g.frames(10);
    EXPECT_EQ(list->scroll_vertical(), 700);
    EXPECT_EQ(list->scroll_horizontal(), 0);
}

TEST_F(FlickTest, AFingerThatRestsBeforeLiftingDoesNotFlick) {
    at(1000, K::Press, 800);
    at(1010, K::Motion, 700);
    at(1200, K::Release, 700);
    g.frames(20);
    EXPECT_EQ(list->scroll_vertical(), 100);
}

TEST_F(FlickTest, ALongFastMoveFlicksForThreeTenthsOfASecond) {
    at(1000, K::Press, 900);
    at(1090, K::Release, 500);  // 400 px within 100 ms
    // Released at 0 offset (no motion), target 0 + 400 * 0.3 * 15 = 1800.
    // The release frame already moves it one frame's worth: 18 frames in all.
    g.frames(16);
    EXPECT_LT(list->scroll_vertical(), 1800);
    g.frames(2);
    EXPECT_EQ(list->scroll_vertical(), 1800);
}

}  // namespace
