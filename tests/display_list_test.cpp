// Kept pictures: what a whole frame draws into them again, what a frame of
// areas notes, and when they are drawn whole.
#include <gtest/gtest.h>

#include <vector>

#include "engine/display_list.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::DisplayList;
using engine::Rect;

// Draws nothing; keeps picture 1 and logs what is drawn into it and copied.
class PictureLog : public Canvas {
  public:
    void clear(Color) override {}
    void fill_rect(Rect, Color) override {}
    void fill_rounded_rect(Rect, float, Color) override {}
    void stroke_rounded_rect(Rect, float, float, Color) override {}
    void draw_text(std::string_view, Rect, const engine::TextStyle&) override {}
    engine::Vec2 measure_text(std::string_view, float, bool) override { return {}; }
    void push_clip(Rect) override {}
    void pop_clip() override {}
    KeptPicture* keeps_picture(int id, Rect) override { return id == 1 ? &kept : nullptr; }
    void begin_picture_area(int, Rect area, Color) override { drawn_into.push_back(area); }
    void copy_picture(int) override { ++copies; }

    KeptPicture kept;
    std::vector<Rect> drawn_into;
    int copies = 0;
};

constexpr Color kInk{0, 0, 0, 255};
constexpr Color kMark{200, 0, 0, 255};

// A bar, then two squares kept as picture 1 (the second in `second`'s
// colour), with `under` drawn under them first when it has a size; inside
// a clip when `clipped`.
DisplayList frame(Color second, Rect under = {}, bool clipped = false) {
    PictureLog measure;
    DisplayList l;
    l.start(measure);
    l.clear(Color{255, 255, 255, 255});
    if (under.w > 0) l.fill_rect(under, kMark);
    if (clipped) l.push_clip({0, 0, 540, 960});
    l.picture_starts(1);
    l.fill_rect({10, 100, 40, 40}, kInk);
    l.fill_rect({50, 100, 40, 40}, second);
    l.picture_ends();
    if (clipped) l.pop_clip();
    l.fill_rect({0, 0, 540, 60}, kInk);
    return l;
}

bool same(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(KeptPicture, WholeFramesDrawIntoItOnlyWhatLags) {
    const Rect bounds{10, 100, 80, 40};
    const Rect area{48, 98, 44, 44};
    PictureLog canvas;
    const DisplayList a = frame(kInk);

    a.replay(canvas);
    ASSERT_EQ(canvas.drawn_into.size(), 1u) << "drawn whole the first time";
    EXPECT_TRUE(same(canvas.drawn_into[0], bounds));
    a.replay(canvas);
    EXPECT_EQ(canvas.drawn_into.size(), 1u) << "the same frame again is only copied";
    EXPECT_EQ(canvas.copies, 2);

    // A frame of areas draws on the canvas and notes where the picture lags.
    const DisplayList b = frame(kMark);
    b.replay(canvas, std::vector<Rect>{area}, &a);
    EXPECT_EQ(canvas.drawn_into.size(), 1u);
    EXPECT_EQ(canvas.copies, 2);
    ASSERT_EQ(canvas.kept.stale.size(), 1u);
    b.replay(canvas);
    ASSERT_EQ(canvas.drawn_into.size(), 2u) << "the whole frame draws the lagging area";
    EXPECT_TRUE(same(canvas.drawn_into[1], area));
    EXPECT_TRUE(canvas.kept.stale.empty());

    // What is drawn under it changes its pixels too.
    const DisplayList c = frame(kMark, {60, 90, 10, 10});
    c.replay(canvas);
    ASSERT_EQ(canvas.drawn_into.size(), 3u);
    EXPECT_TRUE(same(canvas.drawn_into[2], bounds));

    // Areas measured from a frame the picture did not show say nothing of
    // it: it is drawn whole at the next whole frame.
    b.replay(canvas, std::vector<Rect>{area}, &a);
    EXPECT_EQ(canvas.kept.key, 0u);
    b.replay(canvas);
    ASSERT_EQ(canvas.drawn_into.size(), 4u);
    EXPECT_TRUE(same(canvas.drawn_into[3], bounds));
}

TEST(KeptPicture, OneThatChangedSinceTheLastFrameIsDrawnAsItIs) {
    PictureLog canvas;
    const DisplayList a = frame(kInk);
    const DisplayList b = frame(kMark);
    a.replay(canvas, &b);
    EXPECT_TRUE(canvas.drawn_into.empty());
    EXPECT_EQ(canvas.copies, 0);
    a.replay(canvas, &a);
    EXPECT_EQ(canvas.drawn_into.size(), 1u) << "kept when it came twice the same";
    EXPECT_EQ(canvas.copies, 1);
}

TEST(KeptPicture, OneInsideAClipIsDrawnAsItIs) {
    PictureLog canvas;
    frame(kInk, {}, /*clipped=*/true).replay(canvas);
    EXPECT_TRUE(canvas.drawn_into.empty());
    EXPECT_EQ(canvas.copies, 0);
}

}  // namespace
