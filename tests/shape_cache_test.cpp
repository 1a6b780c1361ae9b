// The rounded shapes both backends keep as pixels: what a shape is known by,
// which pixels its runs cover, and a cache that keeps to its budget.
#include "backends/core/shape_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/core/shape_spans.h"

namespace {

TEST(ShapeKey, NamesTheShapeAsDrawn) {
    const engine::Color blue{59, 111, 182, 255};
    auto k = core::shape_key(60, 40, 10, 0, blue);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->rgba, 0x3b6fb6ffu);
    EXPECT_FLOAT_EQ(k->radius(), 10);
    // The radius is cut to half the shorter side, and a border as wide as
    // half of it is a fill: these draw the same pixels, so are one shape.
    EXPECT_EQ(core::shape_key(60, 40, 35, 0, blue), core::shape_key(60, 40, 20, 0, blue));
    EXPECT_EQ(core::shape_key(60, 40, 8, 20, blue), core::shape_key(60, 40, 8, 0, blue));
    // Anything else that shows tells two shapes apart.
    const core::ShapeKey others[] = {*core::shape_key(61, 40, 10, 0, blue),
                                     *core::shape_key(60, 41, 10, 0, blue),
                                     *core::shape_key(60, 40, 10.5f, 0, blue),
                                     *core::shape_key(60, 40, 10, 2, blue),
                                     *core::shape_key(60, 40, 10, 0, {59, 111, 182, 254}),
                                     *core::shape_key(60, 40, 10, 0, {59, 111, 183, 255}),
                                     core::with_face(*k, {255, 255, 255, 255})};
    for (const core::ShapeKey& o : others)
        EXPECT_FALSE(o == *k);
    EXPECT_FALSE(core::shape_key(0, 40, 10, 0, blue));
    EXPECT_FALSE(core::shape_key(60, 40, 10, 0, {59, 111, 182, 0}));
    EXPECT_EQ(core::unpack_rgba(k->rgba), blue);
}

// The coverage of each pixel of a shape, 0 where no run touches it; a pixel
// in two runs would be drawn twice.
std::vector<int> coverage_of(const core::ShapeSpans& s, int& twice) {
    std::vector<int> c(static_cast<std::size_t>(s.w * s.h), 0);
    twice = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int i = s.rows[y]; i < s.rows[y + 1]; ++i) {
            const auto& run = s.runs[i];
            EXPECT_GE(run.x, 0);
            EXPECT_LE(run.x + run.n, s.w);
            for (int x = run.x; x < run.x + run.n; ++x) {
                int& p = c[y * s.w + x];
                if (p) ++twice;
                p = run.edge < 0 ? 255 : s.coverage[run.edge + x - run.x];
            }
        }
    }
    return c;
}

TEST(ShapeSpans, CoverEachPixelOnceSymmetricallyWithSoftCorners) {
    struct Case {
        int w, h;
        float radius;
        int border;
    };
    const Case cases[] = {
        {60, 40, 10, 0}, {61, 41, 10, 0}, {61, 61, 30.5f, 0}, {60, 30, 15, 0},
        {7, 9, 3.3f, 0}, {60, 40, 10, 2}, {61, 41, 12.5f, 3}, {61, 61, 30.5f, 4},
        {50, 50, 3, 8},  {5, 5, 2, 1},    {9, 4, 0, 0},       {30, 20, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " r" << c.radius << " b" << c.border);
        core::ShapeSpans s = core::shape_spans(c.w, c.h, c.radius, c.border);
        ASSERT_EQ(s.rows.size(), static_cast<std::size_t>(c.h) + 1);
        int twice = 0;
        std::vector<int> cov = coverage_of(s, twice);
        EXPECT_EQ(twice, 0);
        int asymmetric = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (cov[y * c.w + x] != cov[y * c.w + c.w - 1 - x] ||
                    cov[y * c.w + x] != cov[(c.h - 1 - y) * c.w + x])
                    ++asymmetric;
        EXPECT_EQ(asymmetric, 0);
        // The middles of straight edges are whole, a round corner's tip is
        // not, and a border leaves its inside alone.
        if (c.radius * 2 < c.w) {
            EXPECT_EQ(cov[c.w / 2], 255);
        }
        if (c.radius * 2 < c.h) {
            EXPECT_EQ(cov[(c.h / 2) * c.w], 255);
        }
        EXPECT_EQ(cov[0] < 255, c.radius >= 1);
        if (c.border > 0) {
            EXPECT_EQ(cov[(c.h / 2) * c.w + c.w / 2], 0);
            EXPECT_EQ(cov[(c.border - 1) * c.w + c.w / 2], 255);
            EXPECT_EQ(cov[c.border * c.w + c.w / 2], 0);
        }
    }
}

// A value that counts its own destruction, as a backend's bitmap would free
// itself.
struct Counted {
    explicit Counted(int* gone) : gone(gone) {}
    Counted(Counted&& o) noexcept : gone(o.gone) { o.gone = nullptr; }
    Counted& operator=(Counted&&) = delete;
    ~Counted() {
        if (gone) ++*gone;
    }
    int* gone;
};

TEST(ShapeCache, KeepsTheRecentWithinItsBudgetAndFreesWhatLeaves) {
    int gone = 0;
    core::ShapeCache<Counted> cache(100, 50 * 50);
    auto key = [](int w) { return *core::shape_key(w, 10, 2, 0, {1, 2, 3, 255}); };
    cache.insert(key(10), Counted(&gone), 40);
    cache.insert(key(11), Counted(&gone), 40);
    ASSERT_NE(cache.find(key(10)), nullptr);  // now the most recent
    cache.insert(key(12), Counted(&gone), 40);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(cache.find(key(11)), nullptr);
    EXPECT_NE(cache.find(key(10)), nullptr);
    EXPECT_NE(cache.find(key(12)), nullptr);
    EXPECT_EQ(cache.used(), 80u);
    // One larger than the whole budget still goes in, alone.
    cache.insert(key(13), Counted(&gone), 150);
    EXPECT_EQ(gone, 3);
    EXPECT_EQ(cache.size(), 1u);
    cache.clear();
    EXPECT_EQ(gone, 4);
    EXPECT_EQ(cache.used(), 0u);
    EXPECT_TRUE(cache.keeps(*core::shape_key(50, 50, 2, 0, {1, 2, 3, 255})));
    EXPECT_FALSE(cache.keeps(*core::shape_key(51, 50, 2, 0, {1, 2, 3, 255})));
}

}  // namespace
