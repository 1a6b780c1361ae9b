// Each screen clears the frame with its own background, not with white.
#include <gtest/gtest.h>

#include "backends/headless/recording_canvas.h"
#include "game/theme.h"
#include "game_fixture.h"

namespace {

using Op = headless::RecordingCanvas::Op;

TEST(ScreenClearColor, HomeAndCrosswordClearWithTheBackground) {
    // The empty optional starts the game without a puzzle and 1001 starts it on one, so both
    // screens get checked.
    for (std::optional<int> puzzle : {std::optional<int>{}, std::optional<int>{1001}}) {
        fixture::Game g;
        g.start(puzzle);
        g.frames(1);
        headless::RecordingCanvas canvas;
        g.app.draw(canvas);
        ASSERT_FALSE(canvas.ops().empty());
        // Only the first operation counts, as a clear wipes whatever was drawn before it.
        const Op& first = canvas.ops().front();
        EXPECT_EQ(first.kind, Op::Kind::Clear) << g.app.screen_name();
        EXPECT_EQ(first.color, game::theme::background) << g.app.screen_name();
        // Keeps the check above meaningful: a white theme colour would let a white clear pass.
        EXPECT_NE(game::theme::background, (engine::Color{255, 255, 255, 255}));
    }
}

}  // namespace
