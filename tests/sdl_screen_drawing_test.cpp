// Every screen and popup as a player sees it: drawn through the recording
// canvas and read back. The frame clears with the background, every visible
// control lies on the screen and draws its face and its text, every text fits
// its box at the real font's sizes (which is why this test needs the SDL
// backend's fonts), and the learner's forms keep their stress marks and ё.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "backends/core/text_layout.h"
#include "backends/headless/recording_canvas.h"
#include "backends/sdl/font_cache.h"
#include "engine/button.h"
#include "game/board/crossword.h"
#include "game/home/home.h"
#include "game/theme.h"
#include "game_fixture.h"

namespace {

using Op = headless::RecordingCanvas::Op;

// A day already played, with the daily popup out of the way.
void quiet_home(fixture::Game& g) {
    g.storage.write_lines("game_played_dates.save", {"2026-1-1"});
}

struct State {
    const char* name;
    std::optional<int> puzzle;
    std::function<void(fixture::Game&)> reach;
    const char* popup = nullptr;  // the popup that must be showing, if any
    // The files before the game starts.
    std::function<void(fixture::Game&)> files = quiet_home;
    // A puzzle whose learner forms must all be drawn, accent and ё kept.
    std::optional<int> forms_of = std::nullopt;
};

game::Home& home(fixture::Game& g) {
    return *dynamic_cast<game::Home*>(g.app.screen());
}

// Puzzle 1002 solved: its few words fit the book's page, and one is ёж.
void one_solved(fixture::Game& g) {
    quiet_home(g);
    g.storage.write_lines("savegame.save", {"1002", ""});
}

// A hand-edited balance at the largest value the coins file can hold.
void huge_balance(fixture::Game& g) {
    quiet_home(g);
    g.storage.write_value("coins.save", std::numeric_limits<std::int64_t>::max());
}

void solve(fixture::Game& g) {
    auto& cw = g.crossword();
    for (std::size_t i = 0; i < cw.squares().size(); ++i) {
        g.tap_square(i);
        cw._key_press(g.square(i).get_letter());
    }
    g.frames(2);
}

// The word card of the first word that `pick` takes, locked as a player
// locks it, letter by letter.
std::function<void(fixture::Game&)> card_of(std::function<bool(const game::BoardWord&)> pick) {
    return [pick](fixture::Game& g) {
        auto& cw = g.crossword();
        for (auto o : {game::Orientation::Across, game::Orientation::Down}) {
            for (const game::BoardWord& w : cw.board().words(o)) {
                if (!pick(w)) continue;
                for (std::size_t i : w.cells) {
                    g.tap_square(i);
                    if (cw.board().cell(i).orientation != o) g.tap_square(i);
                    cw._key_press(g.square(i).get_letter());
                    g.frames();
                }
                g.frames(2);
                EXPECT_TRUE(cw.WordCard_->word()) << w.answer;
                return;
            }
        }
        ADD_FAILURE() << "no such word";
    };
}

const std::vector<State>& states() {
    static const std::vector<State> all = {
        {"Home, first day", std::nullopt, [](fixture::Game&) {}, "DailyRewardsPopup",
         [](fixture::Game&) {}},
        {"Home", std::nullopt, [](fixture::Game&) {}},
        {"Home, Normal list", std::nullopt, [](fixture::Game& g) { g.press("Normal"); }},
        {"Home, Hard list", std::nullopt, [](fixture::Game& g) { g.press("Hard"); }},
        {"Home, menu", std::nullopt, [](fixture::Game& g) { g.press("MenuButton"); },
         "HomeMenuPopup"},
        {"Home, reset", std::nullopt,
         [](fixture::Game& g) {
             g.press("MenuButton");
             g.press("ResetDataButton");
         },
         "ResetPopup"},
        {"Home, no connection", std::nullopt,
         [](fixture::Game& g) { home(g).ConnectionErrorPopup_->open_popup(); },
         "ConnectionErrorPopup"},
        {"Home, resume offer", std::nullopt, [](fixture::Game& g) { g.frames(61); },
         "LoadSavedPuzzlePopup",
         [](fixture::Game& g) {
             quiet_home(g);
             g.storage.write_lines("saved_puzzle.save", {"2012", "0", "1", ""});
         }},
        {"Home, huge balance", std::nullopt, [](fixture::Game&) {}, nullptr, huge_balance},
        {"Crossword", 1001, [](fixture::Game&) {}},
        {"Crossword, huge balance", 1001, [](fixture::Game&) {}, nullptr, huge_balance},
        {"Crossword, largest board", 1030, [](fixture::Game&) {}},
        {"Crossword, pause", 3001, [](fixture::Game& g) { g.press("MenuKey"); }, "PausePopup"},
        {"Crossword, hints", 1001,
         [](fixture::Game& g) {
             g.frames(72);  // the reward video loads and its button shows
             g.press("CoinsButton");
         },
         "RevealPopupg"},
        {"Crossword, finished", 1001, solve, "LevelCompletePopup", quiet_home, 1001},
        // The review with the most words, and with the longest line under its
        // title: the finish could not be written.
        {"Crossword, most words finished", 1010, solve, "LevelCompletePopup"},
        {"Crossword, finished, not saved", 1001,
         [](fixture::Game& g) {
             solve(g);
             EXPECT_FALSE(g.crossword().LevelCompletePopup_->saved());
         },
         "LevelCompletePopup",
         [](fixture::Game& g) {
             // A folder where the record should be: it cannot be written.
             quiet_home(g);
             std::filesystem::create_directory(g.dir / "savegame.save");
         }},
        {"Crossword, interstitial", 1001,
         [](fixture::Game& g) {
             g.frames(40);
             solve(g);
             g.press("LCCBackButton");
         },
         "AdOverlay"},
        {"Crossword, reward video", 1001,
         [](fixture::Game& g) {
             g.frames(72);
             g.press("CoinsButton");
             g.press("RCVideoButton");
             g.frames(90);
         },
         "AdOverlay"},
        {"Crossword, review with ё", 1002, solve, "LevelCompletePopup", quiet_home, 1002},
        // The catalogue's longest gloss and its longest note on the card.
        {"Crossword, word card, long gloss", 1027, card_of([](const game::BoardWord& w) {
             return w.clue.value_or("").rfind("brown treat made from cocoa", 0) == 0;
         })},
        {"Crossword, word card, long note", 2026, card_of([](const game::BoardWord& w) {
             return w.note.rfind("impf.; pf. поговорить", 0) == 0;
         })},
        {"Crossword, how to play", 1001,
         [](fixture::Game& g) {
             g.press("MenuKey");
             g.press("HowToButton");
         },
         "HowToPopup"},
        {"Words", std::nullopt,
         [](fixture::Game& g) {
             g.press("MenuButton");
             g.press("WordsButton");
             g.frames(1);
         },
         nullptr, one_solved, 1002},
        {"Words, from A to Ya", std::nullopt,
         [](fixture::Game& g) {
             g.press("MenuButton");
             g.press("WordsButton");
             g.frames(1);
             g.press("AlphabetButton");
         },
         nullptr, one_solved, 1002},
    };
    return all;
}

bool inside(const engine::Rect& in, const engine::Rect& out, float slack = 0.5f) {
    return in.x >= out.x - slack && in.y >= out.y - slack && in.x + in.w <= out.x + out.w + slack &&
           in.y + in.h <= out.y + out.h + slack;
}

bool empty(const engine::Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

const engine::Rect kScreen{0, 0, game::theme::SCREEN_W, game::theme::SCREEN_H};

// A control as the player can see it: shown, not faded out, and the part of
// it that its scrolling lists let through.
struct Seen {
    engine::Control* control;
    engine::Rect part;
};

std::vector<Seen> seen_controls(engine::Node& root) {
    std::vector<Seen> out;
    std::function<void(engine::Node&)> visit = [&](engine::Node& n) {
        if (!n.visible()) return;
        if (auto* c = dynamic_cast<engine::Control*>(&n)) {
            engine::Rect part = c->screen_rect();
            for (engine::Node* p = c->parent(); p; p = p->parent()) {
                auto* clip = dynamic_cast<engine::Control*>(p);
                if (clip && clip->clips_children()) part = part.intersect(clip->screen_rect());
            }
            if (!empty(part) && c->screen_transform().opacity > 0) out.push_back({c, part});
        }
        for (std::size_t i = 0; i < n.child_count(); ++i)
            visit(n.child(i));
    };
    visit(root);
    return out;
}

std::string label(const engine::Control& c) {
    if (!c.name().empty()) return c.name();
    const std::string* text = c.text_ptr();
    return "unnamed control" + (text ? " \"" + *text + "\"" : std::string());
}

// How the SDL canvas would lay a text out in the box it was given.
core::TextLayout laid_out(sdl::FontCache& fonts, const Op& op) {
    sdl::FontMeasure measure(fonts, op.style.bold);
    auto px = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
    return core::layout_text(op.text, static_cast<int>(std::floor(op.rect.w + 0.5f)),
                             static_cast<int>(std::floor(op.rect.h + 0.5f)), px(op.style.size),
                             px(op.style.min_size), op.style.wrap, measure);
}

bool fits(sdl::FontCache& fonts, const Op& op) {
    return laid_out(fonts, op).fits;
}

// Brings a game to a state and records its frame.
void draw_state(const State& s, fixture::Game& g, headless::RecordingCanvas& canvas) {
    s.files(g);
    g.start(s.puzzle);
    g.frames(1);
    s.reach(g);
    g.frames(1);
    g.draw(canvas);
}

class ScreenDrawing : public ::testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override { draw_state(states()[GetParam()], g, canvas); }

    fixture::Game g;
    headless::RecordingCanvas canvas;
};

TEST_P(ScreenDrawing, ClearsWithTheBackgroundAndShowsWhatItShould) {
    const State& s = states()[GetParam()];
    ASSERT_FALSE(canvas.ops().empty());
    EXPECT_EQ(canvas.ops().front().kind, Op::Kind::Clear);
    EXPECT_EQ(canvas.ops().front().color, game::theme::background);
    if (s.popup) {
        auto* p = g.app.screen()->find_as<engine::Control>(s.popup);
        ASSERT_TRUE(p && p->is_visible_in_tree()) << s.popup;
    }
}

TEST_P(ScreenDrawing, EveryVisibleControlLiesOnTheScreenAndDrawsItsFaceAndText) {
    for (const Seen& seen : seen_controls(*g.app.screen())) {
        const engine::Control& c = *seen.control;
        EXPECT_TRUE(inside(seen.part, kScreen)) << label(c);
        const engine::Rect r = c.screen_rect();
        if (dynamic_cast<const engine::Button*>(&c)) {
            bool face = false;
            for (const Op& op : canvas.ops()) {
                face |=
                    op.kind == Op::Kind::RoundedRect && inside(op.rect, r) && inside(r, op.rect);
            }
            EXPECT_TRUE(face) << label(c) << " draws no face";
        }
        const std::string* text = c.text_ptr();
        if (!text || text->empty()) continue;
        // A face that may shorten its text (the coin button's) draws that
        // form or the whole text.
        std::string shortened = *text;
        if (auto* b = dynamic_cast<const engine::Button*>(&c); b && b->look().short_text)
            shortened = b->look().short_text(*text);
        bool drawn = false;
        for (const Op& op : canvas.ops()) {
            drawn |= op.kind == Op::Kind::Text && (op.text == *text || op.text == shortened) &&
                     inside(op.rect, r);
        }
        EXPECT_TRUE(drawn) << label(c) << " does not draw \"" << *text << "\" in its box";
    }
}

TEST_P(ScreenDrawing, NoTextLeavesItsBox) {
    sdl::FontCache fonts;
    for (const Op& op : canvas.ops()) {
        if (op.kind != Op::Kind::Text || op.style.color.a == 0) continue;
        // Rows of a list scrolled out of view are not seen.
        if (op.clip && empty(op.clip->intersect(op.rect))) continue;
        if (!op.clip) {
            EXPECT_TRUE(inside(op.rect, kScreen)) << "\"" << op.text << "\" off screen";
        }
        EXPECT_TRUE(fits(fonts, op)) << "\"" << op.text << "\" does not fit " << op.rect.w << " x "
                                     << op.rect.h << " at " << op.style.size;
    }
}

TEST_P(ScreenDrawing, LearnerFormsAreDrawnWithTheirAccentAndYo) {
    const State& s = states()[GetParam()];
    if (!s.forms_of) return;
    auto def = g.game.catalogue().get_puzzle_definition(*s.forms_of);
    ASSERT_TRUE(def);
    std::vector<std::string> forms = def->accross_forms;
    forms.insert(forms.end(), def->down_forms.begin(), def->down_forms.end());
    ASSERT_FALSE(forms.empty());
    // A review longer than its view draws the rows in view; the rest are a
    // scroll away.
    std::vector<bool> in_view(forms.size(), true);
    if (auto* cw = dynamic_cast<game::Crossword*>(g.app.screen());
        cw && cw->LevelCompletePopup_->visible()) {
        for (std::size_t i = 0; i < forms.size(); ++i)
            in_view[i] = cw->LevelCompletePopup_->list().word_rect(i).has_value();
    }
    ASSERT_TRUE(in_view[0]);
    const auto texts = canvas.texts();
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (!in_view[i]) continue;
        bool drawn = std::find(texts.begin(), texts.end(), forms[i]) != texts.end();
        EXPECT_TRUE(drawn) << forms[i] << " is not drawn as it is written";
    }
}

// A stress mark (U+0301) follows its vowel and takes no room of its own, so
// that a learner sees it over the letter.
TEST_P(ScreenDrawing, LearnerMarksSitOnVowels) {
    const std::string acute = "\xcc\x81";
    const std::vector<std::string> vowels = {"а", "е", "и", "о", "у", "ы", "э", "ю", "я",
                                             "А", "Е", "И", "О", "У", "Ы", "Э", "Ю", "Я"};
    sdl::FontCache fonts;
    sdl::FontMeasure measure(fonts, false);
    for (const Op& op : canvas.ops()) {
        if (op.kind != Op::Kind::Text) continue;
        for (std::size_t at = op.text.find(acute); at != std::string::npos;
             at = op.text.find(acute, at + 1)) {
            bool after_vowel = false;
            for (const auto& v : vowels)
                after_vowel |= at >= v.size() && op.text.compare(at - v.size(), v.size(), v) == 0;
            EXPECT_TRUE(after_vowel) << op.text;
        }
        if (op.text.find(acute) == std::string::npos) continue;
        std::string bare = op.text;
        for (std::size_t at; (at = bare.find(acute)) != std::string::npos;)
            bare.erase(at, acute.size());
        EXPECT_EQ(measure.width(op.text, 24), measure.width(bare, 24)) << op.text;
    }
}

INSTANTIATE_TEST_SUITE_P(AllStates, ScreenDrawing,
                         ::testing::Range<std::size_t>(0, states().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             std::string n = states()[info.param].name;
                             std::string out;
                             for (char ch : n) {
                                 if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
                             }
                             return out;
                         });

// Every screen and popup again on the shapes a player has: a phone, a small
// phone, one in landscape, a tablet and a desktop window. No text leaves
// its box or the screen on any of them.
struct Shape {
    const char* name;
    float w, h;
};
const Shape kShapes[] = {{"phone", 390, 844},
                         {"smallphone", 320, 568},
                         {"landscape", 844, 390},
                         {"tablet", 820, 1180},
                         {"desktop", 1280, 800}};

class ShapedDrawing : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {
  protected:
    void SetUp() override {
        const Shape& shape = kShapes[std::get<1>(GetParam())];
        g.app.set_view(engine::fit_view(shape.w, shape.h));
        draw_state(states()[std::get<0>(GetParam())], g, canvas);
    }

    fixture::Game g;
    headless::RecordingCanvas canvas;
};

// The squares of the board on the screen: the board is a picture the player
// zooms, so its letters and numbers grow with a pinch and are not held to
// the size of the screen's texts.
std::vector<engine::Rect> board_squares(fixture::Game& g) {
    std::vector<engine::Rect> out;
    if (!g.app.screen() || !dynamic_cast<game::Crossword*>(g.app.screen())) return out;
    for (engine::Node* n : g.crossword().squares()) {
        const engine::Transform t = n->screen_transform();
        const float half = 40 * t.scale.x;
        out.push_back({t.origin.x - half, t.origin.y - half, 2 * half, 2 * half});
    }
    return out;
}

TEST_P(ShapedDrawing, NoTextLeavesItsBoxOrTheScreen) {
    sdl::FontCache fonts;
    const engine::Rect screen{0, 0, g.app.view().size.x, g.app.view().size.y};
    const std::vector<engine::Rect> squares = board_squares(g);
    auto on_board = [&](const engine::Rect& r) {
        return std::any_of(squares.begin(), squares.end(),
                           [&](const engine::Rect& q) { return inside(r, q); });
    };
    for (const Op& op : canvas.ops()) {
        if (op.kind != Op::Kind::Text || op.style.color.a == 0) continue;
        if (op.clip && empty(op.clip->intersect(op.rect))) continue;
        if (!op.clip) {
            EXPECT_TRUE(inside(op.rect, screen)) << "\"" << op.text << "\" off screen";
        }
        core::TextLayout l = laid_out(fonts, op);
        EXPECT_TRUE(l.fits) << "\"" << op.text << "\" does not fit " << op.rect.w << " x "
                            << op.rect.h << " at " << op.style.size;
        // Read on the screen: no text smaller than 12 points.
        if (!on_board(op.rect)) {
            EXPECT_GE(static_cast<float>(l.px) * g.app.view().scale, 12.f - 0.5f)
                << "\"" << op.text << "\" is drawn at " << l.px << " units";
        }
    }
}

// A popup's buttons and toggles take a finger on every shape: 44 points
// on a phone and a tablet, 40 on a small phone or one on its side.
TEST_P(ShapedDrawing, PopupControlsTakeAFinger) {
    const State& s = states()[std::get<0>(GetParam())];
    const Shape& shape = kShapes[std::get<1>(GetParam())];
    if (!s.popup) return;
    auto* popup = g.app.screen()->find_as<engine::Control>(s.popup);
    ASSERT_TRUE(popup);
    const bool tight = std::min(shape.w, shape.h) < 360 || shape.w > shape.h;
    const float finger = tight ? 40 : 44;
    const float k = g.app.view().scale;
    for (const Seen& seen : seen_controls(*popup)) {
        if (!dynamic_cast<const engine::Button*>(seen.control)) continue;
        const engine::Rect r = seen.control->screen_rect();
        EXPECT_GE(std::min(r.w, r.h) * k, finger - 0.01f)
            << label(*seen.control) << " is " << r.w * k << " x " << r.h * k << " points";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllShapes, ShapedDrawing,
    ::testing::Combine(::testing::Range<std::size_t>(0, states().size()),
                       ::testing::Range<std::size_t>(0, std::size(kShapes))),
    [](const ::testing::TestParamInfo<std::tuple<std::size_t, std::size_t>>& info) {
        std::string out;
        for (char ch : std::string(states()[std::get<0>(info.param)].name))
            if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
        return out + "_" + kShapes[std::get<1>(info.param)].name;
    });

// The check itself: a stress mark measures as nothing in the game's font, and
// a text too long for its box is found.
TEST(ScreenDrawingChecks, FontPutsTheMarkOverItsVowelAndLongTextIsCaught) {
    sdl::FontCache fonts;
    sdl::FontMeasure measure(fonts, false);
    EXPECT_EQ(measure.width("соба\xcc\x81ка", 24), measure.width("собака", 24));
    Op op;
    op.kind = Op::Kind::Text;
    op.rect = {0, 0, 60, 30};
    op.text = "достопримечательность";
    op.style.size = 24;
    EXPECT_FALSE(fits(fonts, op));
    op.rect.w = 400;
    EXPECT_TRUE(fits(fonts, op));
}

}  // namespace
