// Fitting text into boxes: breaking at spaces and line breaks, shrinking to
// the largest size that fits, and giving up (for clipping) at the smallest.
#include "backends/core/text_layout.h"

#include <gtest/gtest.h>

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

}  // namespace
