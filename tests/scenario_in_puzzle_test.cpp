// What a puzzle teaches while it is played: ё on the solved board, the
// clue's place, the word card, Check word, the how-to and the finish.
#include "game/board/model/drawn_letter.h"
#include "game_fixture.h"
#include "scenario_support.h"

namespace {

// орел is read орёл; лес carries a form of another word, which never shows.
game::Catalogue yo_puzzle() {
    return fixture::one_puzzle(2001, R"({"puzzle_number": 2001, "theme": "Birds",
      "accross_words": [["орел", 1, 1]], "down_words": [["оса", 1, 1], ["лес", 4, 1]],
      "auto_fill_size": [4, 3],
      "accross_clue_list": ["eagle"], "down_clue_list": ["wasp", "forest"],
      "accross_forms": ["орёл"], "down_forms": ["оса́", "лис"],
      "accross_notes": ["m."], "down_notes": ["f.", ""],
      "zoom_steps": 0, "grid_position": [48, 96]})");
}

std::size_t cell_of(const game::Board& b, game::Orientation o, int word, int letter) {
    const auto& w = b.words(o).at(static_cast<std::size_t>(word));
    return w.cells.at(static_cast<std::size_t>(letter));
}

void type_word(fixture::Game& g, game::Orientation o, int word) {
    const auto& w = g.crossword().board().words(o).at(static_cast<std::size_t>(word));
    for (std::size_t i : w.cells) {
        g.tap_square(i);
        if (g.crossword().board().cell(i).orientation != o) g.tap_square(i);
        g.crossword()._key_press(g.square(i).get_letter());
        g.frames();
    }
    g.frames(2);
}

const engine::Label& drawn_label(fixture::Game& g, std::size_t i) {
    return *static_cast<const engine::Label*>(g.square(i).find("Text"));
}

TEST(InPuzzleYo, ALockedWordReadWithYoDrawsItAndTheRulesKeepE) {
    fixture::Game g(yo_puzzle());
    g.start(2001);
    g.frames();
    const auto& b = g.crossword().board();
    const std::size_t e_of_orel = cell_of(b, game::Orientation::Accross, 0, 2);
    const std::size_t e_of_les = cell_of(b, game::Orientation::Down, 1, 1);

    // Typed but not locked: not the learner's yet.
    g.tap_square(e_of_orel);
    g.crossword()._key_press("е");
    g.frames(2);
    EXPECT_EQ(game::drawn_letter(b, e_of_orel), "е");

    type_word(g, game::Orientation::Accross, 0);
    ASSERT_TRUE(b.cell(e_of_orel).locked);
    EXPECT_EQ(b.cell(e_of_orel).entry, "е");
    EXPECT_EQ(game::drawn_letter(b, e_of_orel), "ё");
    EXPECT_EQ(drawn_label(g, e_of_orel).text(), "ё");

    type_word(g, game::Orientation::Down, 1);
    ASSERT_TRUE(b.cell(e_of_les).locked);
    EXPECT_EQ(game::drawn_letter(b, e_of_les), "е");
    EXPECT_EQ(drawn_label(g, e_of_les).text(), "е");
}

// The tab follows the selection; ClueLabel keeps the clue alone.
TEST(InPuzzlePlace, TheTabNamesTheSelectedWordAndGoesWithTheSelection) {
    scenario::DataDir dir;
    // Puzzle 1003 opens on 1 down (лапша); its first square also starts
    // 1 across (лед), and 3 across is сам.
    auto r = scenario::run(dir, R"(frames 2
dump
tap-square 0
frames 1
dump
press NextClueButton
press NextClueButton
frames 1
dump
)",
                           scenario::puzzle(1003));
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::pair<std::string, std::string>> want = {
        {"1 ↓ · 5", "noodles"}, {"1 → · 3", "ice"}, {"3 → · 3", "world; peace"}};
    ASSERT_EQ(r.dumps.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& c = r.dumps[i]["controls"];
        EXPECT_EQ(c["PlaceLabel"]["text"], want[i].first) << i;
        EXPECT_TRUE(c["PlaceTag"]["visible"].get<bool>()) << i;
        EXPECT_EQ(c["ClueLabel"]["text"], want[i].second) << i;
    }
}

TEST(InPuzzlePlace, NoTabOnAFinishedBoard) {
    fixture::Game g(yo_puzzle());
    g.start(2001);
    g.frames();
    EXPECT_EQ(g.crossword().PlaceLabel->text(), "1 ↓ · 3");
    type_word(g, game::Orientation::Accross, 0);
    type_word(g, game::Orientation::Down, 0);
    type_word(g, game::Orientation::Down, 1);
    ASSERT_TRUE(g.crossword().board().completed());
    EXPECT_FALSE(g.crossword().PlaceTag->is_visible_in_tree());
}

}  // namespace
