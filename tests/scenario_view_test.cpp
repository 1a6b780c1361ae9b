// The game laid out for every shape of screen it meets: phones, a small
// phone, landscape, a tablet and a desktop window, through the runner's
// view, as a test turns the dump's rectangles into sizes on the screen.
#include <set>
#include <string>

#include "scenario_support.h"

namespace {

using scenario::json;

struct Shape {
    const char* name;
    int w, h;
    const char* orientation;
    float control;  // the least side of a control a finger uses, in CSS pixels
    float key_w, key_h;
};

// The targets a finger needs on each shape (the keys of the rows of eleven
// cannot be as wide as a button on a phone).
const Shape kShapes[] = {
    {"phone", 390, 844, "portrait", 44, 30, 44},
    {"small phone", 320, 568, "portrait", 40, 26, 40},
    {"landscape", 844, 390, "landscape", 40, 32, 40},
    {"tablet", 820, 1180, "portrait", 44, 44, 44},
    {"desktop", 1280, 800, "landscape", 40, 32, 40},
    {"default", 540, 960, "portrait", 44, 30, 44},
};

// The panels behind the controls reach into the safe-area insets on purpose.
bool is_backdrop(const std::string& name) {
    return name == "TopBar" || name == "KeyboardPanel" || name == "Background" ||
           name == "ClueBackground";
}

bool is_letter_key(const std::string& name) {
    return name.rfind("Key", 0) == 0 && name != "KeyboardPanel";
}

app::Options shaped(const Shape& s, app::Options o) {
    o.window_width = s.w;
    o.window_height = s.h;
    return o;
}

// Every control inside the screen, and every control a finger uses at least
// its size there; the keyboard whole, its keys apart.
void expect_fits(const json& d, const Shape& s, const std::set<std::string>& finger) {
    const json& view = d["view"];
    const float scale = view["scale"].get<float>();
    EXPECT_EQ(view["orientation"], s.orientation);
    EXPECT_NEAR(view["width"].get<float>() * scale, static_cast<float>(s.w), 0.01);
    EXPECT_NEAR(view["height"].get<float>() * scale, static_cast<float>(s.h), 0.01);
    const float W = view["width"].get<float>();
    const float H = view["height"].get<float>();
    int keys = 0;
    std::vector<json> key_rects;
    for (const auto& [name, c] : d["controls"].items()) {
        if (!c["visible"].get<bool>()) continue;
        const json& r = c["rect"];
        const float x = r["x"], y = r["y"], w = r["width"], h = r["height"];
        // The tiles of a list scroll below its view: only the first is laid
        // out on screen for certain.
        bool scrolled =
            (name.rfind("PuzzleButton", 0) == 0 && name != "PuzzleButton1001") || name == "Button";
        if (is_backdrop(name) || w == 0 || scrolled) continue;
        EXPECT_GE(x, -0.01) << name;
        EXPECT_GE(y, -0.01) << name;
        EXPECT_LE(x + w, W + 0.01) << name;
        EXPECT_LE(y + h, H + 0.01) << name;
        if (is_letter_key(name)) {
            ++keys;
            key_rects.push_back(r);
            EXPECT_GE(w * scale, s.key_w - 0.01) << name;
            EXPECT_GE(h * scale, s.key_h - 0.01) << name;
        } else if (finger.count(name)) {
            EXPECT_GE(w * scale, s.control - 0.01) << name;
            EXPECT_GE(h * scale, s.control - 0.01) << name;
        }
    }
    if (d["screen"] == "Crossword") {
        EXPECT_EQ(keys, 32);
        for (std::size_t i = 0; i < key_rects.size(); ++i)
            for (std::size_t j = i + 1; j < key_rects.size(); ++j) {
                const json &a = key_rects[i], &b = key_rects[j];
                bool apart =
                    a["x"].get<float>() + a["width"].get<float>() <= b["x"].get<float>() ||
                    b["x"].get<float>() + b["width"].get<float>() <= a["x"].get<float>() ||
                    a["y"].get<float>() + a["height"].get<float>() <= b["y"].get<float>() ||
                    b["y"].get<float>() + b["height"].get<float>() <= a["y"].get<float>();
                EXPECT_TRUE(apart) << "keys " << i << " and " << j << " overlap";
            }
    }
}

TEST(ScenarioView, EveryShapeHoldsEveryControlAtAFingersSize) {
    const std::set<std::string> board_controls = {"ZoomInButton",   "ZoomOutButton",  "CoinsButton",
                                                  "PrevClueButton", "NextClueButton", "MenuKey",
                                                  "Backspace"};
    const std::set<std::string> home_controls = {"MenuButton", "CoinsButton", "PuzzleButton1001"};
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        scenario::DataDir board_dir;
        auto board = scenario::run(board_dir, "dump\n", shaped(s, scenario::puzzle(1025)));
        ASSERT_EQ(board.code, 0) << board.err;
        expect_fits(board.dumps[0], s, board_controls);
        // The largest board, three steps out, fits its area whole: its last
        // square, bottom right, takes a tap (nothing covers it).
        auto last = std::to_string(board.dumps[0]["board"]["squares"].size() - 1);
        scenario::DataDir tap_dir;
        auto tapped = scenario::run(tap_dir, "tap-square " + last + "\ndump\n",
                                    shaped(s, scenario::puzzle(1025)));
        ASSERT_EQ(tapped.code, 0) << tapped.err;
        EXPECT_TRUE(tapped.dumps[0]["board"]["squares"][std::stoi(last)]["selected"].get<bool>());

        scenario::DataDir home_dir;
        auto home = scenario::run(home_dir, "back\ndump\n", shaped(s, scenario::on(2026, 12, 30)));
        ASSERT_EQ(home.code, 0) << home.err;
        expect_fits(home.dumps[0], s, home_controls);
    }
}

TEST(ScenarioView, TurningThePhoneKeepsThePlayAndCentresTheOpenPopup) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           "type в\ndrag 100 200 150 260\ndump\n"
                           "press MenuKey\nview 844 390\ndump\nview 390 844 47 0 34 0\ndump\n",
                           shaped(kShapes[0], scenario::puzzle(1001)));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 3u);
    const json& before = r.dumps[0];
    for (const json& d : {r.dumps[1], r.dumps[2]}) {
        // The letter, the zoom and the selection stay; only places change.
        EXPECT_EQ(d["board"]["squares"], before["board"]["squares"]);
        EXPECT_EQ(d["board"]["zoom_level"], before["board"]["zoom_level"]);
        EXPECT_EQ(d["popups"], json::array({"PausePopup"}));
        const json& p = d["controls"]["PausePopup"]["rect"];
        const json& safe = d["view"]["safe"];
        const float room_x = safe["left"], room_y = safe["top"];
        const float room_w = d["view"]["width"].get<float>() - room_x - safe["right"].get<float>();
        const float room_h =
            d["view"]["height"].get<float>() - room_y - safe["bottom"].get<float>();
        EXPECT_NEAR(p["x"].get<float>() * 2 + p["width"].get<float>(), 2 * room_x + room_w, 0.5);
        EXPECT_NEAR(p["y"].get<float>() * 2 + p["height"].get<float>(), 2 * room_y + room_h, 0.5);
        EXPECT_LE(p["height"].get<float>(), room_h);
    }
    EXPECT_EQ(r.dumps[1]["view"]["orientation"], "landscape");
    // Clear of the notch and the gesture bar: every button of the bars.
    for (const char* name : {"ZoomInButton", "CoinsButton", "MenuKey", "Backspace"}) {
        const json& rect = r.dumps[2]["controls"][name]["rect"];
        EXPECT_GE(rect["y"].get<float>(), 47) << name;
        EXPECT_LE(rect["y"].get<float>() + rect["height"].get<float>(), 844 - 34) << name;
    }
}

TEST(ScenarioView, TheBoardFollowsTheFingerOneToOneOnEveryShape) {
    for (const Shape& s : {kShapes[0], kShapes[2], kShapes[3]}) {
        SCOPED_TRACE(s.name);
        scenario::DataDir dir;
        auto r = scenario::run(dir, "dump\ndrag 100 200 150 260\ndump\n",
                               shaped(s, scenario::puzzle(1001)));
        ASSERT_EQ(r.code, 0) << r.err;
        const json& a = r.dumps[0]["board"]["position"];
        const json& b = r.dumps[1]["board"]["position"];
        EXPECT_NEAR(b["x"].get<float>() - a["x"].get<float>(), 50, 0.01);
        EXPECT_NEAR(b["y"].get<float>() - a["y"].get<float>(), 60, 0.01);
    }
}

}  // namespace

namespace {

// What a screen reader hears follows the screen: the title, the daily
// reward's words and button on Home; on the board the clue with its
// number, direction and length and the square with its place and letter;
// and the pause menu's buttons with their states once it opens.
TEST(ScenarioView, TheScreenReadersWordsFollowTheScreen) {
    scenario::DataDir dir;
    auto r = scenario::run(dir,
                           "dump\npress DRCCloseButton\npress PuzzleButton1001\nwait 0.3\n"
                           "dump\ntype в\ndump\npress MenuKey\ndump\n",
                           scenario::on(2026, 12, 30));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 4u);
    auto words = [&](int i) { return r.dumps[i]["screen_reader"].get<std::string>(); };
    EXPECT_EQ(words(0).rfind("Russian Crossword, Easy puzzles.", 0), 0u) << words(0);
    EXPECT_NE(words(0).find("Daily reward."), std::string::npos) << words(0);
    EXPECT_NE(words(0).find("Buttons: Thanks!"), std::string::npos) << words(0);

    const json& b = r.dumps[1]["board"];
    const std::string clue = b["down_clues"][0];
    EXPECT_EQ(words(1).rfind("Easy Puzzle #1. Clue 1 down, 5 letters: " + clue, 0), 0u) << words(1);
    EXPECT_NE(words(1).find("Square 1 of 5, column 1, row 1: empty."), std::string::npos)
        << words(1);
    EXPECT_NE(words(2).find("Square 2 of 5, column 1, row 2: empty."), std::string::npos)
        << words(2);
    EXPECT_NE(words(3).find("Buttons: Sound (on), Zoom buttons (on), Black squares (on), "
                            "Start over (unavailable), Home, Continue."),
              std::string::npos)
        << words(3);
}

}  // namespace
