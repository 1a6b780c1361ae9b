// A square's own rules: taps, selection, highlight, lock and its colours.
#include "game/board/square.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "backends/headless/recording_canvas.h"
#include "game/board/model/drawn_letter.h"
#include "game/theme.h"
#include "game_fixture.h"

namespace {

using Op = headless::RecordingCanvas::Op;

// Puzzle 1001 is a 5x5 lattice: square 0 starts across 1 and down 1.
class SquareTest : public ::testing::Test {
  protected:
    fixture::Game g;
    void SetUp() override {
        g.start(1001);
        g.frames(1);
    }
    game::Square& sq(std::size_t i) { return g.square(i); }
    std::size_t selected_count() {
        std::size_t n = 0;
        for (auto* s : g.crossword().squares())
            n += static_cast<game::Square*>(s)->is_selected();
        return n;
    }
};

TEST_F(SquareTest, TapSelectsAndASecondTapOnACrossingSwitchesDirection) {
    g.tap_square(2);  // (3,1): across 1 and down 2
    EXPECT_TRUE(sq(2).is_selected());
    EXPECT_EQ(sq(2).color_hex(), "b6d299");
    EXPECT_EQ(sq(2).get_orientation(), game::Orientation::Down);
    g.tap_square(2);
    EXPECT_EQ(sq(2).get_orientation(), game::Orientation::Across);
    g.tap_square(2);
    EXPECT_EQ(sq(2).get_orientation(), game::Orientation::Down);
    EXPECT_EQ(selected_count(), 1u);
}

TEST_F(SquareTest, SecondTapOnASingleWordSquareKeepsItsDirection) {
    g.tap_square(1);  // (2,1): across 1 only
    game::Orientation o = sq(1).get_orientation();
    g.tap_square(1);
    EXPECT_EQ(sq(1).get_orientation(), o);
    EXPECT_TRUE(sq(1).is_selected());
}

TEST_F(SquareTest, TapClearsTheOldHighlightAndSelection) {
    sq(4).square_complete();
    g.tap_square(1);  // across 1 is highlighted by the next pass
    EXPECT_EQ(sq(3).color_hex(), "c1deed");
    g.tap_square(11);  // a square of across 3 only
    EXPECT_EQ(sq(3).color_hex(), "ffffff");
    EXPECT_EQ(sq(1).color_hex(), "ffffff");
    EXPECT_FALSE(sq(1).is_selected());
    EXPECT_EQ(sq(4).color_hex(), "f7ebba");
    EXPECT_EQ(selected_count(), 1u);
}

TEST_F(SquareTest, TappedLockedSquareIsSelectedButShowsLocked) {
    sq(1).square_complete();
    g.tap_square(1);
    EXPECT_TRUE(sq(1).is_selected());
    EXPECT_EQ(sq(1).color_hex(), "f7ebba");  // repainted by its own per-frame rule
    // Once its text differs from its letter, it keeps the plain colour.
    sq(1).set_text("я");
    g.tap_square(0);
    g.tap_square(1);
    EXPECT_EQ(sq(1).color_hex(), "ffffff");
}

TEST_F(SquareTest, SelectHighlightCompleteAndReset) {
    sq(0).select();
    sq(1).select();
    EXPECT_FALSE(sq(0).is_selected());
    EXPECT_EQ(sq(1).color_hex(), "b6d299");
    sq(1).highlight();  // selected: unchanged
    EXPECT_EQ(sq(1).color_hex(), "b6d299");
    sq(2).highlight();
    EXPECT_EQ(sq(2).color_hex(), "c1deed");
    sq(1).square_complete();
    EXPECT_FALSE(sq(1).is_selected());
    EXPECT_TRUE(sq(1).is_complete());
    EXPECT_EQ(sq(1).get_text(), sq(1).get_letter());
    sq(1).set_text("я");
    EXPECT_FALSE(sq(1).is_complete());  // locked, wrong text
    sq(2).set_text(sq(2).get_letter());
    EXPECT_FALSE(sq(2).is_complete());  // right text, not locked
    std::string letter = sq(1).get_letter();
    sq(1).square_reset();
    EXPECT_EQ(sq(1).get_text(), "");
    EXPECT_FALSE(sq(1).is_locked());
    EXPECT_EQ(sq(1).color_hex(), "ffffff");
    EXPECT_EQ(sq(1).get_letter(), letter);
}

// What a frame draws on a square: the frame stroked last over its fill, and
// the weight of its letter.
struct SquareLook {
    engine::Color frame;
    float width = 0;
    bool bold = false;
};

SquareLook look_of(fixture::Game& g, std::size_t i) {
    headless::RecordingCanvas canvas;
    g.app.draw(canvas);
    const engine::Vec2 c = g.square(i).screen_transform().origin;
    const float scale = g.square(i).screen_transform().scale.y;  // the board's zoom
    const auto inside = [&](const engine::Rect& r) {
        return r.x < c.x && c.x < r.x + r.w && r.y < c.y && c.y < r.y + r.h && r.w < 100;
    };
    SquareLook look;
    for (const auto& op : canvas.ops()) {
        if (!inside(op.rect)) continue;
        if (op.kind == Op::Kind::Stroke) look = {op.color, op.size / scale, look.bold};
        if (op.kind == Op::Kind::Text && op.text == g.square(i).get_text())
            look.bold = op.style.bold;
    }
    return look;
}

TEST_F(SquareTest, EachStateHasACueBesideItsColour) {
    // Across 2 (squares 5-9) solved; then down 2 (2, 17, 7, 18, 12) selected
    // at its first square. Under red-green colour blindness the selected and
    // locked fills look alike, so the frame and the weight must tell them apart.
    for (std::size_t i = 5; i <= 9; ++i)
        sq(i).set_text(sq(i).get_letter());
    g.frames(1);
    g.tap_square(2);
    sq(17).set_text(sq(17).get_letter());
    g.frames(1);
    namespace theme = game::theme;
    struct Case {
        std::size_t square;
        engine::Color frame;
        float width;
        bool bold;
    };
    const Case cases[] = {
        {2, theme::ink, 5, false},              // selected
        {17, theme::accent, 3, false},          // in the selected word, a typed letter
        {7, theme::square_edge, 1.5f, true},    // locked, in the selected word
        {6, theme::square_edge, 1.5f, true},    // locked
        {15, theme::square_edge, 1.5f, false},  // plain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        SquareLook look = look_of(g, c.square);
        EXPECT_EQ(look.frame, c.frame);
        EXPECT_FLOAT_EQ(look.width, c.width);
        EXPECT_EQ(look.bold, c.bold);
    }
    // A revealed letter, tapped, keeps the locked fill, yet shows it takes the keys.
    sq(16).square_complete();
    g.tap_square(16);
    g.frames(1);
    EXPECT_EQ(sq(16).color_hex(), "f7ebba");
    SquareLook revealed = look_of(g, 16);
    EXPECT_EQ(revealed.frame, theme::ink);
    EXPECT_FLOAT_EQ(revealed.width, 5);
    EXPECT_TRUE(revealed.bold);
}

// A square redraws in the frames where what its cell shows changed, and in
// no others, and displays the cell as the board holds it. In the frames
// between changes it does not even look: its cell's count stays.
TEST_F(SquareTest, ASquareRedrawsWhenItsCellChangesAndOnlyThen) {
    game::Crossword& cw = g.crossword();
    const game::Board& board = cw.board();
    auto look = [&](std::size_t i) {
        const game::Cell& c = board.cell(i);
        return std::tuple{game::drawn_letter(board, i), c.color, c.locked, board.marked(i),
                          board.selected() == i};
    };
    auto letter = [&](std::size_t i) {
        return [&, i] {
            sq(i).select();
            cw._key_press(board.cell(i).letter);
        };
    };
    auto idle = [] {};
    struct Step {
        const char* move;
        std::vector<std::function<void()>> frames;  // what comes before each frame
        bool changes;
    };
    const Step steps[] = {
        {"idle frames", {idle, idle, idle}, false},
        {"a letter", {[&] { cw._key_press("я"); }}, true},
        {"backspace", {[&] { cw.key_input({engine::Key::Backspace}); }}, true},
        {"backspace on the first empty square",
         {[&] { cw.key_input({engine::Key::Backspace}); }},
         false},
        {"check word",
         {[&] {
             cw._key_press("я");
             cw._on_CheckWordButton_pressed();
         }},
         true},
        {"the letter hint", {[&] { cw._on_RevealLetterButton_pressed(); }}, true},
        {"the word hint",
         {[&] { cw._on_RevealWordButton_pressed(); }, idle, idle, idle, idle, idle, idle},
         true},
        {"a word typed and locked",
         {letter(5), letter(6), letter(7), letter(8), letter(9), idle},
         true},
        {"reset", {[&] { cw._on_ResetButton_pressed(); }}, true},
        {"idle frames after it all", {idle, idle, idle}, false},
    };
    const std::size_t n = board.cells().size();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.move);
        bool any = false;
        for (const auto& before_frame : step.frames) {
            std::vector<std::uint64_t> counts, redraws;
            std::vector<decltype(look(0))> looks;
            for (std::size_t i = 0; i < n; ++i) {
                counts.push_back(board.cell_revision(i));
                redraws.push_back(sq(i).redraws());
                looks.push_back(look(i));
            }
            before_frame();
            g.frames(1);
            for (std::size_t i = 0; i < n; ++i) {
                SCOPED_TRACE(i);
                const bool changed = look(i) != looks[i];
                any = any || changed;
                EXPECT_EQ(sq(i).redraws() != redraws[i], changed);
                if (changed) {
                    EXPECT_NE(board.cell_revision(i), counts[i]);
                }
                EXPECT_EQ(sq(i).find_as<engine::Label>("Text")->text(),
                          game::drawn_letter(board, i));
                EXPECT_EQ(sq(i).find_as<engine::Panel>("White")->fill(),
                          game::square_fill(board.cell(i).color));
                EXPECT_EQ(sq(i).find_as<engine::Panel>("CheckMark")->visible(), board.marked(i));
            }
        }
        EXPECT_EQ(any, step.changes);
    }
}

TEST(SquareAlone, LabelTextReachesTheDisplayOnlyOnceStarted) {
    game::Square s;
    s.set_label_text("к");
    EXPECT_EQ(s.get_text(), "");
}

}  // namespace
