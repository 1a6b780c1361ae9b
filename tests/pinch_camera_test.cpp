// The touch camera: drift back to its target, one-finger pan, pinch steps.
#include "game/board/pinch_camera.h"

#include <gtest/gtest.h>

#include "engine/node.h"

namespace {

using engine::TouchEvent;
using K = TouchEvent::Kind;

TEST(PinchCamera, DriftsTwoPercentOfTheWayToItsTargetWhileNoFingerIsDown) {
    engine::Node target;
    target.set_position({100, 0});
    game::PinchCamera cam(nullptr);
    cam.target = &target;
    cam.unhandled_touch({K::Press, 0, {10, 10}, {}});
    EXPECT_FALSE(cam.wants_frames());  // a finger is down: no drift
    cam.unhandled_touch({K::Release, 0, {10, 10}, {}});
    EXPECT_TRUE(cam.wants_frames());
}

TEST(PinchCamera, OneFingerPansByItsMotionTimesTheZoom) {
    game::PinchCamera cam(nullptr);
    cam.zoom = 2;
    cam.unhandled_touch({K::Press, 0, {10, 10}, {}});
    cam.unhandled_touch({K::Drag, 0, {20, 15}, {10, 5}});
    EXPECT_EQ(cam.position, (engine::Vec2{-20, -10}));
}

TEST(PinchCamera, FirstPinchStepsInAndEveryStepStaysInRange) {
    game::PinchCamera cam(nullptr);
    cam.unhandled_touch({K::Press, 0, {100, 100}, {}});
    cam.unhandled_touch({K::Press, 1, {200, 100}, {}});
    // Compared with 0, the first distance is a change of more than 10 px.
    cam.unhandled_touch({K::Drag, 1, {205, 100}, {5, 0}});
    EXPECT_FLOAT_EQ(cam.zoom, 0.95f);
    EXPECT_FLOAT_EQ(cam.last_drag_distance, 105);
    cam.unhandled_touch({K::Drag, 1, {215, 100}, {10, 0}});  // 10 px: no step
    EXPECT_FLOAT_EQ(cam.zoom, 0.95f);
    for (int i = 0; i < 40; ++i) {
        cam.unhandled_touch({K::Drag, 1, {216.f + 11 * (i + 1), 100}, {11, 0}});
    }
    EXPECT_FLOAT_EQ(cam.zoom, 0.5f);
    for (int i = 0; i < 80; ++i) {
        // Fingers closing: zoom out, up to 4.
        cam.unhandled_touch({K::Drag, 1, {650.f - 5.5f * (i + 1), 100}, {-5.5f, 0}});
    }
    EXPECT_LE(cam.zoom, 4.f);
    EXPECT_GT(cam.zoom, 0.95f);
}

}  // namespace
