// What a puzzle teaches while it is played: ё on the solved board, the
// clue's place, the word card, Check word, the how-to and the finish.
#include <algorithm>
#include <set>

#include "game/board/celebration.h"
#include "game/board/how_to_popup.h"
#include "game/board/model/drawn_letter.h"
#include "game/board/model/lock_watch.h"
#include "game/global.h"
#include "game/theme.h"
#include "game_fixture.h"
#include "scenario_support.h"

namespace {

using fixture::learner_puzzle;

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
    fixture::Game g(learner_puzzle());
    g.start(2001);
    g.frames();
    const auto& b = g.crossword().board();
    const std::size_t e_of_orel = cell_of(b, game::Orientation::Across, 0, 2);
    const std::size_t e_of_les = cell_of(b, game::Orientation::Down, 1, 1);

    // Typed but not locked: not the learner's yet.
    g.tap_square(e_of_orel);
    g.crossword()._key_press("е");
    g.frames(2);
    EXPECT_EQ(game::drawn_letter(b, e_of_orel), "е");

    type_word(g, game::Orientation::Across, 0);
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

// On every shape the tab hides no part of the clue's box (a clue of two
// lines fills it to its top) and no button of the bars.
TEST(InPuzzlePlace, TheTabCoversNeitherTheClueNorAButton) {
    const std::pair<float, float> shapes[] = {
        {390, 844}, {320, 568}, {844, 390}, {820, 1180}, {1280, 800}};
    for (auto [w, h] : shapes) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        fixture::Game g;
        g.app.set_view(engine::fit_view(w, h));
        g.start(1001);
        g.frames();
        auto& cw = g.crossword();
        const engine::Rect tag = cw.PlaceTag->screen_rect();
        ASSERT_TRUE(cw.PlaceTag->is_visible_in_tree());
        const engine::Rect screen{0, 0, g.app.view().size.x, g.app.view().size.y};
        EXPECT_EQ(tag.intersect(screen), tag);
        auto apart = [&](const engine::Control& c) {
            const engine::Rect both = tag.intersect(c.screen_rect());
            return both.w <= 0 || both.h <= 0;
        };
        EXPECT_TRUE(apart(*cw.ClueLabel));
        for (const engine::Control* c : {cw.PrevClueButton, cw.NextClueButton, cw.ZoomInButton,
                                         cw.ZoomOutButton, cw.CoinsButton})
            EXPECT_TRUE(apart(*c)) << c->name();
    }
}

TEST(InPuzzlePlace, NoTabOnAFinishedBoard) {
    fixture::Game g(learner_puzzle());
    g.start(2001);
    g.frames();
    EXPECT_EQ(g.crossword().PlaceLabel->text(), "1 ↓ · 3");
    type_word(g, game::Orientation::Across, 0);
    type_word(g, game::Orientation::Down, 0);
    type_word(g, game::Orientation::Down, 1);
    ASSERT_TRUE(g.crossword().board().completed());
    EXPECT_FALSE(g.crossword().PlaceTag->is_visible_in_tree());
    // The review shows every word; no card over it.
    EXPECT_FALSE(g.crossword().WordCard_->word());
}

TEST(InPuzzleWordCard, AWordCountsAsJustLockedOnceAndRestoredWordsNever) {
    game::Board b(*learner_puzzle().get_puzzle_definition(2001));
    for (std::size_t i : b.across_words()[0].cells)
        b.solve(i);
    game::LockWatch watch;
    EXPECT_TRUE(watch.newly_locked(b).empty());  // as it stood: restored
    for (std::size_t i : b.down_words()[1].cells)
        b.solve(i);
    EXPECT_EQ(watch.newly_locked(b), std::vector<std::size_t>{2});
    EXPECT_TRUE(watch.newly_locked(b).empty());
    b.reset();
    EXPECT_TRUE(watch.newly_locked(b).empty());
    for (std::size_t i : b.across_words()[0].cells)
        b.solve(i);
    EXPECT_EQ(watch.newly_locked(b), std::vector<std::size_t>{0});
}

TEST(InPuzzleWordCard, ALockedWordIsShownAndSpokenForTwoSecondsWithoutTakingTouches) {
    fixture::Game g;  // puzzle 1003 opens on 1 down; 1 across is лед, read лёд
    g.start(1003);
    g.frames();
    auto& cw = g.crossword();
    type_word(g, game::Orientation::Across, 0);
    ASSERT_TRUE(cw.WordCard_->word());
    const game::LearnerWord& w = *cw.WordCard_->word();
    EXPECT_EQ(std::make_tuple(w.word, w.form, w.gloss, w.note),
              std::make_tuple("лед", "лёд", "ice", "m."));
    // Said as it locks, since the sound is on.
    EXPECT_EQ(g.platform.take_spoken(), std::vector<std::string>{"лёд"});

    // A square partly under the card still takes a tap on the covered part.
    const engine::Rect card = cw.WordCard_->rect();
    std::optional<std::size_t> under;
    engine::Vec2 at;
    for (std::size_t i = 0; i < cw.squares().size() && !under; ++i) {
        const auto t = g.square(i).screen_transform();
        const engine::Vec2 p{t.origin.x, card.y + 3};
        if (std::abs(p.y - t.origin.y) < game::theme::CELL_DRAWN / 2 * t.scale.y &&
            card.contains(p) && !cw.board().cell(i).locked) {
            under = i;
            at = p;
        }
    }
    ASSERT_TRUE(under) << "no square reaches under the card";
    g.tap(at);
    EXPECT_EQ(cw.board().selected(), under);
    EXPECT_TRUE(cw.WordCard_->word());

    g.frames(static_cast<int>(game::WordCard::kShown * 60));
    EXPECT_FALSE(cw.WordCard_->word());
    EXPECT_FALSE(cw.WordCard_->is_visible_in_tree());
}

// On a phone on its side the card at the foot of the board covers the
// board's last row: a word played there sends the card to the top of the
// board's area, and one played above brings it back.
TEST(InPuzzleWordCard, TheCardStandsClearOfTheWordInPlay) {
    fixture::Game g;
    g.app.set_view(engine::fit_view(844, 390));
    g.start(1001);
    g.frames();
    auto& cw = g.crossword();
    type_word(g, game::Orientation::Across, 0);
    ASSERT_TRUE(cw.WordCard_->word());
    auto covered = [&](const game::BoardWord& w) {
        int n = 0;
        for (std::size_t i : w.cells) {
            const auto t = g.square(i).screen_transform();
            const float half = game::theme::CELL_DRAWN / 2 * t.scale.y;
            const engine::Rect both = cw.WordCard_->rect().intersect(
                {t.origin.x - half, t.origin.y - half, 2 * half, 2 * half});
            n += both.w > 0 && both.h > 0;
        }
        return n;
    };
    const auto& b = cw.board();
    const game::BoardWord& foot = b.across_words().back();
    const engine::Rect usual = cw.WordCard_->rect();
    ASSERT_GT(covered(foot), 0) << "the usual place leaves the foot of the board free";
    g.tap_square(foot.cells.front());
    if (b.cell(foot.cells.front()).orientation != game::Orientation::Across)
        g.tap_square(foot.cells.front());
    g.frames();
    EXPECT_EQ(covered(foot), 0);
    EXPECT_LT(cw.WordCard_->rect().y, usual.y);
    EXPECT_TRUE(cw.WordCard_->word());
    const std::size_t middle = b.across_words()[1].cells.front();
    g.tap_square(middle);
    if (b.cell(middle).orientation != game::Orientation::Across) g.tap_square(middle);
    g.frames();
    EXPECT_EQ(cw.WordCard_->rect(), usual);
}

// The pause popup's two learning toggles, and the sound switch over the voice.
TEST(InPuzzleWordCard, ThePauseTogglesGovernTheCardAndItsVoice) {
    struct Case {
        const char* presses;
        bool card;
        bool spoken;
    };
    const Case cases[] = {
        {"", true, true},
        {"press SayWordsCheckButton\n", true, false},
        {"press SoundsCheckButton\n", true, false},
        {"press WordCardsCheckButton\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        scenario::DataDir dir;
        auto r = scenario::run(dir,
                               std::string("frames 2\npress MenuKey\n") + c.presses +
                                   "press PCCloseButton\ntap-square 0\ntype лед\nframes 1\ndump\n",
                               scenario::puzzle(1003));
        ASSERT_EQ(r.code, 0) << r.err;
        const auto& d = r.dumps.at(0);
        EXPECT_TRUE(d["board"]["squares"][0]["locked"].get<bool>());
        EXPECT_EQ(d["word_card"].is_null(), !c.card);
        if (c.card) {
            EXPECT_EQ(d["word_card"]["form"], "лёд");
        }
        EXPECT_EQ(d["spoken"], c.spoken ? scenario::json::array({"лёд"}) : scenario::json::array());
        EXPECT_EQ(d["global"]["word_cards"], c.card);
        EXPECT_EQ(d["controls"]["WordCardsCheckButton"]["pressed"], c.card);
    }
}

// 1 across of puzzle 1003 is лед: л and д typed, the middle wrong (у) or
// empty, then checked or not, then е typed.
TEST(InPuzzleCheck, MarksTheWrongLettersUntilTheyChangeAndTheWordIsHard) {
    struct Case {
        const char* middle;
        bool check;
        const char* grade;
    };
    const Case cases[] = {
        {"у", true, "hard"},
        {"", true, "hard"},  // nothing wrong to mark, and still not unaided
        {"", false, "good"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.middle) + (c.check ? " checked" : ""));
        scenario::DataDir dir;
        std::string script = "frames 2\ntap-square 0\ntype л\ntap-square 2\ntype д\n";
        if (*c.middle) script += std::string("tap-square 1\ntype ") + c.middle + "\n";
        script += "tap-square 1\nframes 1\n";
        if (c.check) script += "press CoinsButton\npress CheckWordButton\nframes 1\n";
        script += "dump\ntap-square 1\ntype е\nframes 2\ndump\n";
        auto r = scenario::run(dir, script, scenario::puzzle(1003));
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 2u);
        const auto& before = r.dumps[0]["board"]["squares"];
        EXPECT_EQ(before[1]["text"], c.middle);
        EXPECT_EQ(before[1]["marked"], c.check && *c.middle);
        for (int i : {0, 2})
            EXPECT_FALSE(before[i]["marked"].get<bool>()) << i;
        // Free, and nothing revealed.
        EXPECT_EQ(r.dumps[0]["controls"]["CoinsButton"]["text"], "0");
        EXPECT_EQ(r.dumps[0]["popups"], scenario::json::array());
        const auto& after = r.dumps[1];
        EXPECT_FALSE(after["board"]["squares"][1]["marked"].get<bool>());
        EXPECT_TRUE(after["board"]["squares"][1]["locked"].get<bool>());
        std::string grade;
        for (const auto& m : after["memory"])
            if (m["word"] == "лед") grade = m["last_grade"];
        EXPECT_EQ(grade, c.grade);
    }
}

TEST(InPuzzleCheck, TheMarkGoesWithAnyChangeAndLockedLettersAreNeverMarked) {
    game::Board b(*learner_puzzle().get_puzzle_definition(2001));
    const auto& orel = b.across_words()[0];  // орел
    for (std::size_t k = 0; k < 3; ++k)
        b.write(orel.cells[k], k == 1 ? "х" : b.cell(orel.cells[k]).letter);
    b.write(orel.cells[3], "м");
    b.solve(orel.cells[3]);  // a letter hint on the last one
    b.select(orel.cells[1]);
    b.set_orientation(orel.cells[1], game::Orientation::Across);
    ASSERT_EQ(b.check_selected_word(), (std::vector<std::size_t>{orel.cells[1]}));
    EXPECT_TRUE(b.marked(orel.cells[1]));
    EXPECT_TRUE(b.checked(orel));
    EXPECT_FALSE(b.checked(b.down_words()[0]));
    b.backspace();  // from a full cell: clears it
    EXPECT_FALSE(b.marked(orel.cells[1]));
    b.type_letter("х");  // the same wrong letter again is a new one, unchecked
    EXPECT_FALSE(b.marked(orel.cells[1]));
    b.clear_selection();
    EXPECT_FALSE(b.check_selected_word());
}

TEST(InPuzzleHowTo, OpensFromThePauseMenuPagesOnAndCloses) {
    scenario::DataDir dir;
    std::string script = "frames 2\npress MenuKey\ndump\npress HowToButton\nframes 1\ndump\n";
    for (std::size_t i = 1; i < game::HowToPopup::page_count(); ++i)
        script += "press HowToNextButton\n";
    script +=
        "dump\ntype л\npress HowToNextButton\nframes 1\ndump\n"
        "press MenuKey\npress HowToButton\npress HowToSkipButton\nframes 1\ndump\n";
    auto r = scenario::run(dir, script, scenario::puzzle(1003));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(r.dumps.size(), 5u);
    using scenario::json;
    EXPECT_NE(r.dumps[0]["screen_reader"].get<std::string>().find(
                  "Learning: Cards (on), Voice (on), How to play."),
              std::string::npos);
    EXPECT_EQ(r.dumps[1]["popups"], json::array({"HowToPopup"}));
    EXPECT_EQ(r.dumps[1]["controls"]["HowToPage"]["text"], "1 / 5");
    EXPECT_EQ(r.dumps[2]["controls"]["HowToPage"]["text"], "5 / 5");
    EXPECT_EQ(r.dumps[2]["controls"]["HowToNextButton"]["text"], "Got it");
    // A key under the open how-to types nothing; the last Next closes it.
    EXPECT_EQ(r.dumps[3]["board"]["squares"][0]["text"], "");
    EXPECT_EQ(r.dumps[3]["popups"], json::array());
    EXPECT_EQ(r.dumps[4]["popups"], json::array());
}

// A first run teaches its first board once, after the first day's reward
// popup; Skip hands the keys back; neither the next board of the run nor
// the next run opens it again. The switch for tests keeps it closed.
TEST(InPuzzleHowTo, OpensByItselfOnTheFirstBoardOfAFirstRunOnly) {
    const std::string letter = scenario::board_letters(1001).at(0);
    scenario::DataDir dir;
    auto first = scenario::run_as_new(
        dir,
        "wait 1.1\ndump\npress DRCCloseButton\npress PuzzleButton1001\nwait 0.2\ndump\n"
        "press HowToSkipButton\ntap-square 0\ntype " +
            letter +
            "\nframes 1\ndump\n"
            "press MenuKey\npress PCBackButton\nwait 0.5\npress PuzzleButton1001\nwait 0.2\n"
            "dump\n");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(first.dumps.size(), 4u);
    using scenario::json;
    const json& home = first.dumps[0];
    EXPECT_EQ(home["popups"], json::array({"DailyRewardsPopup"}));
    EXPECT_TRUE(home["global"]["how_to_due"]);
    const json& board = first.dumps[1];
    EXPECT_EQ(board["screen"], "Crossword");
    EXPECT_EQ(board["popups"], json::array({"HowToPopup"}));
    EXPECT_EQ(board["controls"]["HowToPage"]["text"], "1 / 5");
    EXPECT_FALSE(board["global"]["how_to_due"]);
    const json& skipped = first.dumps[2];
    EXPECT_EQ(skipped["popups"], json::array());
    EXPECT_EQ(skipped["board"]["squares"][0]["text"], letter);
    EXPECT_EQ(first.dumps[3]["screen"], "Crossword");
    EXPECT_EQ(first.dumps[3]["popups"], json::array());

    // The next run, straight into a puzzle, finds the files of the first.
    auto next = scenario::run_as_new(dir, "frames 1\ndump\n", scenario::puzzle(1001));
    ASSERT_EQ(next.code, 0) << next.err;
    EXPECT_EQ(next.dumps.at(0)["popups"], json::array());
    EXPECT_FALSE(next.dumps.at(0)["global"]["how_to_due"]);
}

// Straight into a puzzle, a first run opens it with the board's start; the
// runner's switch keeps it shut.
TEST(InPuzzleHowTo, TheSwitchForTestsKeepsItClosed) {
    for (const bool on : {true, false}) {
        scenario::DataDir dir;
        app::Options o = scenario::puzzle(1003);
        o.how_to = on;
        auto r = scenario::run_as_new(dir, "dump\n", o);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.dumps.at(0)["popups"],
                  on ? scenario::json::array({"HowToPopup"}) : scenario::json::array())
            << on;
    }
}

// The coins fly only when they reach the balance: after a first visit to
// Home the coin file is there and the first finish pays; on a data folder
// that never saw Home the grant is dropped, as ever, and only confetti falls.
TEST(InPuzzleFinish, TheCelebrationRunsOverTheOpenPopupAndCarriesTheGrant) {
    for (const bool home_first : {true, false}) {
        SCOPED_TRACE(home_first);
        scenario::DataDir dir;
        if (home_first) {
            ASSERT_EQ(scenario::run(dir, "close\n").code, 0);
        }
        auto r = scenario::run(dir, scenario::solve_script(1001) + "dump\nwait 1.5\ndump\n",
                               scenario::puzzle(1001));
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 2u);
        EXPECT_EQ(r.dumps[0]["popups"], scenario::json::array({"LevelCompletePopup"}));
        ASSERT_FALSE(r.dumps[0]["celebration"].is_null());
        EXPECT_EQ(r.dumps[0]["celebration"]["coins"], home_first ? 3 : 0);
        EXPECT_TRUE(r.dumps[1]["celebration"].is_null());
    }
}

}  // namespace

// The confetti is a shower over the grid, not a line: the pieces, seen in
// a 4 x 4 grid over the space they take, stand in most of its cells (a
// scatter whose across and down were tied filled 7 or 8).
TEST(InPuzzleFinish, TheConfettiScattersOverTheGrid) {
    fixture::Game g;
    g.start(1001);
    g.frames();
    auto& cw = g.crossword();
    for (std::size_t i = 0; i < cw.squares().size(); ++i) {
        g.tap_square(i);
        cw._key_press(g.square(i).get_letter());
    }
    for (int step = 0; step < 3; ++step) {
        g.frames(15);
        const game::Celebration& c = *cw.Celebration_;
        ASSERT_TRUE(c.running());
        float x0 = c.piece(0).x, x1 = x0, y0 = c.piece(0).y, y1 = y0;
        for (int i = 1; i < game::Celebration::kConfetti; ++i) {
            x0 = std::min(x0, c.piece(i).x);
            x1 = std::max(x1, c.piece(i).x);
            y0 = std::min(y0, c.piece(i).y);
            y1 = std::max(y1, c.piece(i).y);
        }
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < game::Celebration::kConfetti; ++i) {
            const engine::Rect p = c.piece(i);
            auto cell = [](float at, float from, float to) {
                return std::min(3, static_cast<int>(4 * (at - from) / (to - from)));
            };
            cells.insert({cell(p.x, x0, x1), cell(p.y, y0, y1)});
        }
        EXPECT_GE(cells.size(), 11u) << "after " << (step + 1) * 15 << " frames";
    }
}
