// When a popup's backdrop is taken as a picture and when that picture may be
// drawn: frame by frame, as the canvases ask.
#include <gtest/gtest.h>

#include "backends/core/backdrop_keeper.h"

namespace {

// One frame with backdrop `key` on a w x h output, drawn whole when the
// keeper wants it and taken at its backdrop's end; what the frame found.
struct Frame {
    bool wanted;  // drawn whole so as to be taken
    bool taken;
    bool copied;  // the backdrop came from the kept picture
};

Frame frame(core::BackdropKeeper& k, std::size_t key, int w = 100, int h = 200) {
    Frame f{k.wants(key, w, h), false, k.has(key, w, h)};
    if (!f.copied && k.due(key)) {
        k.taken(true);
        f.taken = true;
    }
    return f;
}

TEST(BackdropKeeper, TakesABackdropThatCameTwiceRunningAndCopiesItAfter) {
    core::BackdropKeeper k;
    Frame first = frame(k, 7);
    EXPECT_FALSE(first.wanted || first.taken || first.copied);
    Frame second = frame(k, 7);
    EXPECT_TRUE(second.wanted && second.taken);
    EXPECT_FALSE(second.copied);
    for (int i = 0; i < 3; ++i) {
        Frame f = frame(k, 7);
        EXPECT_TRUE(f.copied);
        EXPECT_FALSE(f.wanted || f.taken);
    }
}

TEST(BackdropKeeper, NeverTakesOneThatChangesEveryFrame) {
    core::BackdropKeeper k;
    for (std::size_t key = 1; key < 10; ++key) {
        Frame f = frame(k, key);
        EXPECT_FALSE(f.wanted || f.taken || f.copied) << key;
    }
}

TEST(BackdropKeeper, AKeptPictureStandsOnlyForItsKeyAndSize) {
    struct Case {
        const char* name;
        std::size_t key;
        int w, h;
    };
    const Case kCases[] = {
        {"another backdrop", 8, 100, 200},
        {"a wider output", 7, 101, 200},
        {"a taller output", 7, 100, 201},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        core::BackdropKeeper k;
        frame(k, 7);
        frame(k, 7);
        EXPECT_FALSE(frame(k, c.key, c.w, c.h).copied);
        // The old one is not copied again once another came.
        EXPECT_FALSE(frame(k, 7).copied);
    }
    core::BackdropKeeper k;
    frame(k, 7);
    frame(k, 7);
    k.forget();
    EXPECT_FALSE(frame(k, 7).copied);
    EXPECT_TRUE(frame(k, 7).taken) << "taken again once it comes twice";
}

}  // namespace
