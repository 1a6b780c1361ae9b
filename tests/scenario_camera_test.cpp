// The board's view under the fingers, through the runner's touch commands:
// the pan, the pinch, the drift back home, and one finger moving the board
// only once.
#include "scenario_support.h"

namespace {

using scenario::json;

// Puzzle 1001 zoomed out to level -2: its holder's area then ends near
// x = 310, so the board area right of it is open ground for the camera.
const std::string kZoomedOut = "press ZoomOutButton\npress ZoomOutButton\npress ZoomOutButton\n";

json camera(const json& dump) {
    return dump["camera"];
}

TEST(ScenarioCamera, OneFingerOffTheBoardPansAndTheViewDriftsBackWhenItLifts) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           kZoomedOut +
                               "dump\ntouch-down 0 450 500\ntouch-move 0 430 480\n"
                               "touch-move 0 400 450\ndump\ntouch-up 0 400 450\ndump\n"
                               "frames 59\ndump\n",
                           scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& before = r.dumps[0];
    EXPECT_EQ(camera(before), (json{{"position", {{"x", 0}, {"y", 0}}}, {"zoom", 1}}));
    // The view follows the finger: the camera moves against it, the board with it.
    const json& panned = r.dumps[1];
    EXPECT_EQ(camera(panned)["position"], (json{{"x", 50}, {"y", 50}}));
    EXPECT_EQ(panned["board"]["position"]["x"].get<double>(),
              before["board"]["position"]["x"].get<double>() - 50);
    EXPECT_EQ(panned["board"]["position"]["y"].get<double>(),
              before["board"]["position"]["y"].get<double>() - 50);
    // Once the finger is up, 2 % of the way home each frame.
    double x1 = camera(r.dumps[2])["position"]["x"];
    EXPECT_NEAR(x1, 50 * 0.98, 1e-4);
    double x60 = camera(r.dumps[3])["position"]["x"];
    EXPECT_NEAR(x60, 50 * std::pow(0.98, 60), 1e-3);
    EXPECT_EQ(camera(r.dumps[3])["position"]["x"], camera(r.dumps[3])["position"]["y"]);
}

TEST(ScenarioCamera, AtAnyZoomTheBoardFollowsThePanningFingerAtItsOwnSpeed) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           kZoomedOut +
                               "pinch 420 480 100 300 1\ndump\ntouch-down 0 450 500\n"
                               "touch-move 0 400 470\ndump\n",
                           scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_NE(camera(r.dumps[0])["zoom"], 1);
    const json& a = r.dumps[0]["board"]["position"];
    const json& b = r.dumps[1]["board"]["position"];
    EXPECT_NEAR(b["x"].get<double>() - a["x"].get<double>(), -50, 1e-3);
    EXPECT_NEAR(b["y"].get<double>() - a["y"].get<double>(), -30, 1e-3);
}

TEST(ScenarioCamera, AFingerOnTheBoardDragsItOneToOneAndTheCameraStaysStill) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           "dump\ntouch-down 0 200 300\ntouch-move 0 215 310\n"
                           "touch-move 0 230 320\ndump\ntouch-up 0 230 320\nwait 1\ndump\n",
                           scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& start = r.dumps[0]["board"]["position"];
    ASSERT_EQ(start, (json{{"x", 64}, {"y", 136}}));
    for (const json* d : {&r.dumps[1], &r.dumps[2]}) {
        EXPECT_EQ((*d)["board"]["position"], (json{{"x", 94}, {"y", 156}}));
        EXPECT_EQ(camera(*d)["position"], (json{{"x", 0}, {"y", 0}}));
    }
}

TEST(ScenarioCamera, AFingerThatLeftTheBoardsAreaMovesNothingUntilANewPress) {
    scenario::DataDir dir;
    // One fast move takes the finger off the zoomed-out board's area before
    // the board can follow, which ends the drag; coming back does not resume
    // it, nor does the camera take the finger over.
    auto r = scenario::run(dir,
                           kZoomedOut +
                               "dump\ntouch-down 0 100 200\ntouch-move 0 400 200\n"
                               "touch-move 0 120 210\ntouch-move 0 110 220\ndump\n"
                               "touch-up 0 110 220\ntouch-down 0 110 220\n"
                               "touch-move 0 140 230\ndump\n",
                           scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    const json& start = r.dumps[0]["board"]["position"];
    EXPECT_EQ(r.dumps[1]["board"]["position"], start);
    EXPECT_EQ(camera(r.dumps[1])["position"], (json{{"x", 0}, {"y", 0}}));
    // A new press drags again.
    EXPECT_EQ(r.dumps[2]["board"]["position"]["x"].get<double>(), start["x"].get<double>() + 30);
    EXPECT_EQ(r.dumps[2]["board"]["position"]["y"].get<double>(), start["y"].get<double>() + 10);
    EXPECT_EQ(camera(r.dumps[2])["position"], (json{{"x", 0}, {"y", 0}}));
}

TEST(ScenarioCamera, PinchStepsFivePercentPerTenPixelsWithinItsLimits) {
    struct Case {
        const char* script;
        double zoom;
    };
    // The first pinch compares with a distance of 0, so it steps at once.
    // Pinches are centred, so both fingers stay on the screen.
    const Case cases[] = {
        {"pinch 270 480 100 300 1\n", 0.95 * 0.95},
        {"pinch 270 480 100 300 1\npinch 270 480 300 100 1\n", 0.95 * 0.95 * 1.05 * 1.05},
        // A later pinch that starts where the last ended, moving each finger
        // by 5: 10 px in all is no step, the next 10 make one.
        {"pinch 270 480 100 300 1\npinch 270 480 300 310 1\n", 0.95 * 0.95},
        {"pinch 270 480 100 300 1\npinch 270 480 300 320 2\n", 0.95 * 0.95 * 0.95},
        {"pinch 270 480 20 500 60\n", 0.5},
        {"pinch 270 480 20 500 60\npinch 270 480 500 20 60\npinch 270 480 500 20 60\n", 4},
    };
    for (const Case& c : cases) {
        scenario::DataDir dir;
        auto r = scenario::run(dir, kZoomedOut + c.script + "dump\n", scenario::puzzle(1001));
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NEAR(camera(r.dumps[0])["zoom"].get<double>(), c.zoom, 1e-5) << c.script;
    }
}

TEST(ScenarioCamera, TheZoomLockHoldsTheCameraStillToo) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           kZoomedOut +
                               "press MenuKey\npress ZoomCheckButton\nback\n"
                               "pinch 420 480 100 300 1\ntouch-down 0 450 500\n"
                               "touch-move 0 400 450\ndump\n",
                           scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.dumps[0]["global"]["puzzle_fixed"]);
    EXPECT_EQ(camera(r.dumps[0]), (json{{"position", {{"x", 0}, {"y", 0}}}, {"zoom", 1}}));
}

}  // namespace
