// An area less many holes comes out as rectangles that cover each pixel the
// holes leave exactly once, and no pixel of a hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The clear leaves holes only where a rounded fill covers each pixel whole,
// and cuts all of a large fill but its corners, at a whole scale and not.
TEST(PixelRects, HolesUnderRoundedFillsMissTheirCorners) {
    const std::vector<engine::Covered> fills = {{{10, 20, 100, 60}, 12},
                                                {{3.3f, 107.6f, 41.2f, 30.5f}, 6.5f},
                                                {{50, 50, 20, 80}, 0},
                                                {{0, 0, 14, 14}, 7}};
    struct Setting {
        int margin, min_down;
    };
    for (float scale : {1.f, 2.f, 1.37f}) {
        core::Letterbox lb =
            core::fit_letterbox(static_cast<int>(540 * scale), static_cast<int>(960 * scale));
        auto inside_a_fill = [&](float x, float y) {
            for (const engine::Covered& f : fills) {
                const PixelRect p = core::snap(lb.to_physical(f.rect));
                const float r = f.radius * lb.scale;
                if (x < p.x || y < p.y || x > p.x + p.w || y > p.y + p.h) continue;
                const float cx = std::clamp(x, p.x + r, p.x + p.w - r);
                const float cy = std::clamp(y, p.y + r, p.y + p.h - r);
                if (std::hypot(x - cx, y - cy) <= r + 1e-3f) return true;
            }
            return false;
        };
        for (Setting s : {Setting{0, 256}, Setting{1, 0}}) {
            const std::vector<PixelRect> holes =
                core::hidden_by_fills(lb, fills, s.margin, s.min_down);
            for (const PixelRect& h : holes)
                for (int y = h.y; y < h.y + h.h; ++y)
                    for (int x = h.x; x < h.x + h.w; ++x)
                        ASSERT_TRUE(inside_a_fill(x, y) && inside_a_fill(x + 1, y) &&
                                    inside_a_fill(x, y + 1) && inside_a_fill(x + 1, y + 1))
                            << "scale " << scale << " margin " << s.margin << " at " << x << ","
                            << y;
            // The first fill's pixels left uncleared are its four corners.
            const PixelRect p = core::snap(lb.to_physical(fills[0].rect));
            const int in = static_cast<int>(std::ceil(12 * lb.scale)) + s.margin;
            int left = 0;
            for (const PixelRect& r : core::around(p, holes))
                left += r.w * r.h;
            EXPECT_EQ(left, 4 * in * in) << "scale " << scale << " margin " << s.margin;
        }
    }
}

}  // namespace
