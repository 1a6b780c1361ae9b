// Fitting text into boxes: breaking at spaces and line breaks, shrinking to
// the largest size that fits, and giving up (for clipping) at the smallest.
#include "backends/core/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Every byte is half the pixel size wide; a line is as tall as the size.
class FixedMeasure : public core::TextMeasure {
  public:
    int width(std::string_view s, int px) override { return static_cast<int>(s.size()) * px / 2; }
    int line_height(int px) override { return px; }
    int line_skip(int px) override { return px; }
};

TEST(TextLayout, FitsBreaksAndShrinks) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        const char* text;
        int box_w, box_h, px, min_px;
        bool wrap;
        int want_px;
        Lines want_lines;
        bool want_fits;
    };
    // clang-format off
    const Case cases[] = {
        {"fits as it is", "one two", 100, 30, 20, 10, true, 20, {"one two"}, true},
        {"breaks at spaces", "one two three", 60, 60, 20, 10, true, 20, {"one", "two", "three"}, true},
        {"keeps words together", "aa bb cc dd", 60, 60, 20, 10, true, 20, {"aa bb", "cc dd"}, true},
        // Two lines of 20 are too tall for 30; at 15 they fit, at 16 not.
        {"shrinks to the largest that fits", "aaaaaa bbbbbb", 60, 30, 20, 8, true, 15, {"aaaaaa", "bbbbbb"}, true},
        {"gives up at the smallest size", "a-very-long-word", 20, 10, 20, 8, true, 8, {"a-very-long-word"}, false},
        {"without wrap stays one line", "one two three", 40, 100, 20, 8, false, 20, {"one two three"}, false},
        {"line breaks always break", "ab\ncd", 200, 100, 20, 8, false, 20, {"ab", "cd"}, true},
        {"extra spaces fold when breaking", "ab   cd", 30, 100, 20, 8, true, 20, {"ab", "cd"}, true},
    };
    // clang-format on
    FixedMeasure m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::TextLayout l = core::layout_text(c.text, c.box_w, c.box_h, c.px, c.min_px, c.wrap, m);
        EXPECT_EQ(l.px, c.want_px);
        EXPECT_EQ(l.lines, c.want_lines);
        EXPECT_EQ(l.fits, c.want_fits);
        if (l.fits) {
            EXPECT_LE(l.width, c.box_w);
            EXPECT_LE(l.height, c.box_h);
        }
    }
}

// As a real face: each glyph's advance rounded on its own at each size, and
// a line height that does not scale evenly; the sizes measured are noted.
class RoundingMeasure : public core::TextMeasure {
  public:
    int width(std::string_view s, int px) override {
        sizes.insert(px);
        int w = 0;
        for (char c : s)
            w += static_cast<int>(std::lround((c == ' ' ? 0.32 : 0.4 + (c % 7) * 0.05) * px));
        return w;
    }
    int line_height(int px) override { return static_cast<int>(std::ceil(px * 1.17)); }
    int line_skip(int px) override { return line_height(px); }
    std::set<int> sizes;
};

// The shrinking starts from a guess: whatever the guess, it must end where
// stepping down one size at a time would, and a line that is only too wide
// must be settled at a few sizes, not a halving's many.
TEST(TextLayout, ShrinksToWhereSteppingDownWouldEnd) {
    RoundingMeasure m;
    const char* texts[] = {"Normal", "Russian Crossword", "a few words to wrap over lines",
                           "one\ntwo three"};
    for (const char* text : texts) {
        for (int box_w = 20; box_w <= 400; box_w += 13) {
            for (int box_h : {20, 45, 90, 200}) {
                SCOPED_TRACE(std::string(text) + " in " + std::to_string(box_w) + "x" +
                             std::to_string(box_h));
                core::TextLayout want;
                for (int px = 60; px >= 8; --px) {
                    want = core::layout_text(text, box_w, box_h, px, px, true, m);
                    if (want.fits) break;
                }
                core::TextLayout got = core::layout_text(text, box_w, box_h, 60, 8, true, m);
                EXPECT_EQ(got.px, want.px);
                EXPECT_EQ(got.lines, want.lines);
                EXPECT_EQ(got.fits, want.fits);
            }
        }
    }
    m.sizes.clear();
    core::TextLayout one = core::layout_text("Normal", 150, 200, 78, 20, true, m);
    EXPECT_TRUE(one.fits);
    EXPECT_LE(m.sizes.size(), 3u);
}

}  // namespace
