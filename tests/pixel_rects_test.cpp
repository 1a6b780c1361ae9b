// An area less many holes comes out as rectangles that cover each pixel the
// holes leave exactly once, and no pixel of a hole.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "backends/core/pixel_canvas.h"

namespace {

using core::PixelRect;

void expect_exact(PixelRect area, const std::vector<PixelRect>& holes) {
    const std::vector<PixelRect> parts = core::around(area, holes);
    for (int y = area.y - 2; y < area.y + area.h + 2; ++y) {
        for (int x = area.x - 2; x < area.x + area.w + 2; ++x) {
            auto in = [x, y](const PixelRect& r) {
                return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            };
            bool holed = false;
            for (const PixelRect& h : holes)
                holed = holed || in(h);
            int times = 0;
            for (const PixelRect& p : parts)
                times += in(p);
            ASSERT_EQ(times, in(area) && !holed ? 1 : 0) << "at " << x << "," << y;
        }
    }
}

TEST(PixelRects, AnAreaLessHolesCoversWhatTheyLeaveOnce) {
    const PixelRect area{3, 5, 60, 40};
    // None; one inside; touching and overlapping; past the edges; a grid of
    // squares with one-pixel gaps, as a board has; empty holes.
    expect_exact(area, {});
    expect_exact(area, {{10, 10, 5, 5}});
    expect_exact(area, {{10, 10, 20, 5}, {30, 10, 5, 20}, {12, 12, 30, 3}, {0, 0, 8, 100}});
    std::vector<PixelRect> grid;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c)
            grid.push_back({4 + 8 * c, 6 + 8 * r, 7, 7});
    expect_exact(area, grid);
    expect_exact(area, {{10, 10, 0, 5}, {10, 10, 5, -1}});
    std::mt19937 rng(15);
    std::uniform_int_distribution<int> at(-5, 65), size(0, 25);
    for (int round = 0; round < 20; ++round) {
        std::vector<PixelRect> holes;
        for (int i = 0; i < 12; ++i)
            holes.push_back({at(rng), at(rng) - 10, size(rng), size(rng)});
        expect_exact(area, holes);
    }
    // A run that goes on unchanged down the bands is one rectangle: the
    // margin left of a tall hole, past the bands a shorter one makes.
    EXPECT_EQ(core::around(area, {{10, 10, 5, 20}, {30, 15, 5, 5}}).size(), 7u);
}

}  // namespace
