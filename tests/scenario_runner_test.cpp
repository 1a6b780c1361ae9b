// The runner's own contract: a command it cannot carry out ends the run with
// code 2 and one line that says why, and leaves standard output clean.
#include "scenario_support.h"

namespace {

TEST(ScenarioRunner, BadCommandsEndTheRunWithCodeTwoAndOneLine) {
    for (const char* script :
         {"jump 1 2\n", "tap 1\n", "frames -1\n", "frames 1.5\n", "wait x\n",
          "press NoSuchButton\n",
          // Counts of frames that no int holds.
          "frames 1e10\n", "wait 1e9\n", "drag 1 1 2 2 1e9\n",
          // Fingers in the wrong state, or out of range.
          "touch-move 0 10 10\n", "touch-up 1 10 10\n",
          "touch-down 0 450 500\ntouch-down 0 450 500\n",
          "touch-down 1 450 500\npinch 420 480 100 300\n", "touch-down 10 1 1\n",
          "touch-down 0 1\n", "pinch 420 480 100 300 0\n", "pinch 420 480 -1 300\n"}) {
        scenario::DataDir dir;
        auto r = scenario::run(dir, std::string(script) + "dump\n", scenario::puzzle(1001));
        EXPECT_EQ(r.code, 2) << script;
        EXPECT_TRUE(r.dumps.empty()) << script;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << script << r.err;
    }
}

}  // namespace
