// The board of puzzle 1001 as a player sees it through the scenario runner.
#include <functional>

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

namespace {

// The pause popup's two board toggles, pressed as a player would: each flips
// its option at once, and the choice holds from the start of the next puzzle.
TEST(ScenarioBoard, PauseTogglesFlipTheirOptionAndCarryItToTheNextPuzzle) {
    struct Case {
        const char* toggle;
        std::function<bool(const json&)> option_on;  // the option as the board shows it
    };
    const Case cases[] = {
        {"BlanksCheckButton", [](const json& d) { return bool(d["board"]["blanks_visible"]); }},
        {"ZoomCheckButton",
         [](const json& d) { return bool(d["controls"]["ZoomInButton"]["visible"]); }},
    };
    for (const Case& c : cases) {
        scenario::DataDir dir;
        const std::string toggle = std::string("press ") + c.toggle + "\n";
        auto r = scenario::run(dir,
                               "press DRCCloseButton\npress PuzzleButton1001\nwait 0.2\n"
                               "press MenuKey\ndump\n" +
                                   toggle + "dump\n" + toggle + "dump\n" + toggle +
                                   "press PCBackButton\nwait 0.5\npress Normal\n"
                                   "press PuzzleButton2001\nwait 0.2\ndump\n");
        ASSERT_EQ(r.code, 0) << c.toggle << ": " << r.err;
        ASSERT_EQ(r.dumps.size(), 4u);
        EXPECT_TRUE(c.option_on(r.dumps[0])) << c.toggle;
        EXPECT_TRUE(r.dumps[0]["controls"][c.toggle]["pressed"]) << c.toggle;
        EXPECT_FALSE(c.option_on(r.dumps[1])) << c.toggle;
        EXPECT_FALSE(r.dumps[1]["controls"][c.toggle]["pressed"]) << c.toggle;
        EXPECT_TRUE(c.option_on(r.dumps[2])) << c.toggle;
        // Off again when leaving: the next puzzle starts with it off.
        EXPECT_EQ(r.dumps[3]["global"]["puzzle_number"], 2001);
        EXPECT_FALSE(c.option_on(r.dumps[3])) << c.toggle;
        EXPECT_FALSE(r.dumps[3]["controls"][c.toggle]["pressed"]) << c.toggle;
    }
}

}  // namespace
