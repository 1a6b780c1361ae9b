// The board of puzzle 1001 as a player sees it through the scenario runner.
#include "scenario_support.h"

namespace {

using scenario::json;

TEST(ScenarioBoard, Puzzle1001AssemblesToTwentyOneSquaresAndFourBlanks) {
    scenario::DataDir dir;
    auto r = scenario::run(dir, "dump\n", scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 1u);
    const json& b = r.dumps[0]["board"];
    EXPECT_EQ(b["squares"].size(), 21u);
    EXPECT_EQ(b["blank_count"], 4);
    EXPECT_EQ(b["accross_words"].size(), 3u);
    EXPECT_EQ(b["down_words"].size(), 3u);
    EXPECT_EQ(b["accross_clues"].size(), 3u);
    EXPECT_EQ(b["zoom_level"], 1);
    EXPECT_EQ(b["scale"], 1.25);
    EXPECT_EQ(b["position"], (json{{"x", 64}, {"y", 136}}));
    for (const json& s : b["squares"]) {
        EXPECT_EQ(s["text"], "");
        EXPECT_EQ(s["letter"].get<std::string>().size(), 2u);  // one Cyrillic letter
    }
}

}  // namespace
