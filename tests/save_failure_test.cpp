// Writes that fail and runs cut short between two writes: whatever the store
// refuses, nothing is paid twice, no finished puzzle is lost, and nothing
// shows as spent or saved that is not on file.
#include <gtest/gtest.h>

#include <string>

#include "ads/ad_service.h"
#include "app/headless_game.h"
#include "game/global.h"
#include "game/home/home.h"
#include "game/save_files.h"
#include "game/screen_id.h"
#include "game_fixture.h"

namespace {

using game::COINS_FILE;
using game::PLAYED_DATES_FILE;
using game::REWARD_DATE_FILE;
using game::SAVED_PUZZLE_FILE;
using game::SAVEGAME_FILE;

using fixture::kLattice;

constexpr engine::Date kToday{2026, 12, 30};

// One run of the game on files in memory, which may carry on the files that
// an earlier run left: the run state starts afresh, as after a kill.
struct Life {
    app::HeadlessGame g{
        {std::nullopt, {}, fixture::one_puzzle(1001, kLattice), kToday, nullptr, false}};

    Life() = default;
    // On a data folder instead.
    explicit Life(const std::filesystem::path& dir)
        : g{{dir, {}, fixture::one_puzzle(1001, kLattice), kToday, nullptr, false}} {}
    // The next run on the files that `before` left, on the given day.
    Life(const Life& before, engine::Date date) {
        g.memory = before.g.memory;
        g.memory.set_refusal({});
        g.platform.set_date(date);
    }

    engine::MemoryStore& store() { return g.memory; }
    game::SaveFiles files() { return game::SaveFiles(g.storage); }
    std::int64_t coins() { return files().load_coins(); }
    bool has(const char* name) { return g.storage.file_exists(name); }
    std::vector<std::string> entries(const char* name) {
        return files().read_entries(name).value_or(std::vector<std::string>{"(none)"});
    }
    bool recorded() {
        auto e = entries(SAVEGAME_FILE);
        return std::find(e.begin(), e.end(), "1001") != e.end();
    }
    bool slot_names_puzzle() {
        return has(SAVED_PUZZLE_FILE) && entries(SAVED_PUZZLE_FILE)[0] == "1001";
    }

    // Only the named file's changes fail from here on.
    void refuse(std::string file) {
        store().set_refusal([file](std::size_t, std::string_view name) { return name == file; });
    }
    // Every change after the next `n` is lost, as if the process died there.
    void cut_after(std::size_t n) {
        store().set_refusal([first = store().changes() + n](std::size_t change, std::string_view) {
            return change >= first;
        });
    }
    void writes_work() { store().set_refusal({}); }

    void screen(game::ScreenId id) {
        g.app.change_screen(game::screen_key(id));
        g.app.apply_pending_screen();
        g.frames(1);
    }
    game::Crossword& cw() { return *g.crossword(); }
    game::Home& home() { return *dynamic_cast<game::Home*>(g.app.screen()); }
    game::Square& sq(std::size_t i) { return *static_cast<game::Square*>(cw().squares().at(i)); }
    std::string label() { return g.app.screen()->find_as<engine::Button>("CoinsButton")->text(); }

    // The board with every square but the last filled in and locked, its
    // progress saved, and the last square selected.
    void open_nearly_solved() {
        screen(game::ScreenId::Crossword);
        if (cw().board().completed()) cw()._on_ResetButton_pressed();
        const std::size_t n = cw().squares().size();
        for (std::size_t i = 0; i + 1 < n; ++i)
            sq(i).set_text(sq(i).get_letter());
        g.frames(1);
        ASSERT_TRUE(cw()._save_puzzle(cw()._get_completed_squares()));
        sq(n - 1).select();
        g.frames(1);
    }
    void type_last_letter() {
        const std::size_t n = cw().squares().size();
        cw()._key_press(sq(n - 1).get_letter());
    }
};

// A first Home start on a store that takes everything: 2 coins and the
// first-day 3, then puzzle 1001 set to play on.
void first_run(Life& r) {
    r.g.start(std::nullopt);
    r.g.frames(1);
    r.g.game.global().set_puzzle_number(1001);
    EXPECT_EQ(r.coins(), 5);
}

TEST(SaveFailures, AFinishWhoseRecordFailsKeepsTheGameSaysSoAndTakesEffectAtTheNextSave) {
    Life r;
    first_run(r);
    r.open_nearly_solved();
    const auto slot = r.entries(SAVED_PUZZLE_FILE);
    r.refuse(SAVEGAME_FILE);
    r.type_last_letter();
    EXPECT_TRUE(r.cw().board().completed());
    EXPECT_FALSE(r.cw().LevelCompletePopup_->saved());
    EXPECT_FALSE(r.recorded());
    EXPECT_EQ(r.entries(SAVED_PUZZLE_FILE), slot);  // still resumable
    EXPECT_EQ(r.coins(), 5);                        // the grant waits with the record
    EXPECT_EQ(r.label(), "5");
    // Still refused at the Home start: nothing changes, nothing is lost.
    r.screen(game::ScreenId::Home);
    EXPECT_EQ(r.coins(), 5);
    EXPECT_TRUE(r.slot_names_puzzle());
    // The first save that works carries the whole finish out, once.
    r.writes_work();
    r.screen(game::ScreenId::Home);
    EXPECT_TRUE(r.recorded());
    EXPECT_EQ(r.coins(), 8);
    EXPECT_EQ(r.label(), "8");
    EXPECT_FALSE(r.has(SAVED_PUZZLE_FILE));
    r.screen(game::ScreenId::Home);
    EXPECT_EQ(r.coins(), 8);
}

TEST(SaveFailures, EachRefusedSaveKeepsWhatWasThereAndShowsNoSpend) {
    struct Case {
        const char* name;
        const char* refused;
        void (*act)(Life&);
        std::int64_t coins;     // on file and on the label afterwards
        bool slot_has_square0;  // the hint's square is in the saved progress
    };
    auto letter_hint = [](Life& r) {
        r.sq(0).select();
        r.cw()._on_RevealLetterButton_pressed();
    };
    auto word_hint = [](Life& r) {
        r.sq(0).select();
        r.sq(0).set_orientation(game::Orientation::Across);
        r.cw()._on_RevealWordButton_pressed();
        r.g.frames(12);
    };
    const Case cases[] = {
        {"letter hint, progress refused", SAVED_PUZZLE_FILE, letter_hint, 5, false},
        {"letter hint, coins refused", COINS_FILE, letter_hint, 5, true},
        {"letter hint, all works", "", letter_hint, 4, true},
        {"word hint, progress refused", SAVED_PUZZLE_FILE, word_hint, 5, false},
        {"word hint, coins refused", COINS_FILE, word_hint, 5, true},
        {"word hint, all works", "", word_hint, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Life r;
        first_run(r);
        r.screen(game::ScreenId::Crossword);
        r.refuse(c.refused);
        c.act(r);
        EXPECT_EQ(r.coins(), c.coins);
        EXPECT_EQ(r.label(), std::to_string(c.coins));
        const auto slot = r.entries(SAVED_PUZZLE_FILE);
        EXPECT_EQ(std::find(slot.begin(), slot.end(), "0") != slot.end(), c.slot_has_square0);
    }
}

TEST(SaveFailures, HomeGrantsComeOnlyWithTheWriteThatRecordsThem) {
    // The first start with its played-dates list refused: no coins, no popup,
    // and the next start that can write grants the first-day coins once.
    {
        Life r;
        r.refuse(PLAYED_DATES_FILE);
        r.g.start(std::nullopt);
        r.g.frames(1);
        EXPECT_EQ(r.coins(), 2);
        EXPECT_FALSE(r.home().DailyRewardsPopup_->visible());
        r.writes_work();
        r.screen(game::ScreenId::Home);
        EXPECT_EQ(r.coins(), 5);
        r.screen(game::ScreenId::Home);
        EXPECT_EQ(r.coins(), 5);
    }
    // A new day whose coin write fails shows no popup announcing coins.
    {
        Life day1;
        first_run(day1);
        Life r(day1, {2026, 12, 31});
        r.refuse(COINS_FILE);
        r.g.start(std::nullopt);
        r.g.frames(1);
        EXPECT_EQ(r.coins(), 5);
        EXPECT_FALSE(r.home().DailyRewardsPopup_->visible());
    }
    // A video reward whose day cannot be written pays nothing, since nothing
    // would stop the next video of the day paying again.
    {
        Life r;
        first_run(r);
        r.refuse(REWARD_DATE_FILE);
        r.home().ads().on_rewarded.emit("coins", 3);
        EXPECT_EQ(r.coins(), 5);
        r.writes_work();
        r.home().ads().on_rewarded.emit("coins", 3);
        EXPECT_EQ(r.coins(), 8);
    }
}

// Each pair of writes that belong together, cut after every one of its
// writes, then the same thing done again on the next run: never more than
// one grant, and a finish is recorded or still resumable.
TEST(SaveFailures, AKillBetweenPairedWritesNeverPaysTwiceNorLosesThePuzzle) {
    for (std::size_t cut = 0; cut <= 3; ++cut) {
        SCOPED_TRACE("finish cut after " + std::to_string(cut) + " writes");
        Life r;
        first_run(r);
        r.open_nearly_solved();
        r.cut_after(cut);
        r.type_last_letter();
        Life next(r, kToday);
        EXPECT_TRUE(next.recorded() || next.slot_names_puzzle());
        next.g.start(std::nullopt);
        next.g.frames(1);
        next.g.game.global().set_puzzle_number(1001);
        next.open_nearly_solved();
        next.type_last_letter();
        EXPECT_LE(next.coins(), 8);
        EXPECT_TRUE(next.recorded());
    }
    for (std::size_t cut = 0; cut <= 2; ++cut) {
        SCOPED_TRACE("new day cut after " + std::to_string(cut) + " writes");
        Life day1;
        first_run(day1);
        Life r(day1, {2026, 12, 31});
        r.cut_after(cut);
        r.g.start(std::nullopt);
        r.g.frames(1);
        Life again(r, {2026, 12, 31});
        again.g.start(std::nullopt);
        again.g.frames(1);
        EXPECT_LE(again.coins(), 7);
    }
    for (std::size_t cut = 0; cut <= 2; ++cut) {
        SCOPED_TRACE("video cut after " + std::to_string(cut) + " writes");
        Life r;
        first_run(r);
        r.cut_after(cut);
        r.home().ads().on_rewarded.emit("coins", 3);
        Life again(r, kToday);
        again.g.start(std::nullopt);
        again.g.frames(1);
        again.g.frames(120);  // the video button's timer
        EXPECT_FALSE(again.home().DailyRewardsPopup_->DRCVideoButton.visible() && again.coins() > 5)
            << "a second paid video is open today";
    }
}

TEST(SaveFailures, WhatThePlayerBoughtOrFinishedIsOnFileWithoutWaiting) {
    // A letter hint that finishes no word, then the process killed at once.
    {
        Life r;
        first_run(r);
        r.screen(game::ScreenId::Crossword);
        r.sq(0).select();
        r.cw()._on_RevealLetterButton_pressed();
        Life next(r, kToday);
        next.g.game.global().set_puzzle_number(1001);
        next.screen(game::ScreenId::Crossword);
        EXPECT_TRUE(next.sq(0).is_locked());
        EXPECT_EQ(next.coins(), 4);
    }
    // A word finished in the frame before the window closes.
    {
        Life r;
        first_run(r);
        r.screen(game::ScreenId::Crossword);
        for (std::size_t i = 0; i < 4; ++i)
            r.sq(i).set_text(r.sq(i).get_letter());
        r.sq(4).select();
        r.sq(4).set_orientation(game::Orientation::Across);
        r.cw()._key_press(r.sq(4).get_letter());
        r.g.frames(1);  // the pass locks the word; its save is 0.05 s away
        r.g.app.push_input_as<engine::CloseRequest>();
        r.g.frames(1);
        EXPECT_TRUE(r.g.app.quitting());
        const auto slot = r.entries(SAVED_PUZZLE_FILE);
        EXPECT_EQ(slot, (std::vector<std::string>{"1001", "0", "1", "2", "3", "4", ""}));
    }
}

TEST(SaveFailures, AFolderInPlaceOfASaveFileIsADamagedFileThatGrantsNothing) {
    // In place of the played-dates list: no day's reward, at any start.
    {
        fixture::DataFolder folder;
        std::filesystem::create_directories(folder.dir / PLAYED_DATES_FILE);
        Life r(folder.dir);
        for (int start = 0; start < 3; ++start) {
            r.screen(game::ScreenId::Home);
            EXPECT_EQ(r.coins(), 2) << "start " << start;
            EXPECT_FALSE(r.home().DailyRewardsPopup_->visible());
        }
    }
    // In place of the completion record: a finish cannot be recorded, so it
    // pays nothing and keeps its saved progress, visit after visit.
    {
        fixture::DataFolder folder;
        std::filesystem::create_directories(folder.dir / SAVEGAME_FILE);
        Life r(folder.dir);
        first_run(r);
        for (int visit = 0; visit < 2; ++visit) {
            r.open_nearly_solved();
            r.type_last_letter();
            EXPECT_FALSE(r.cw().LevelCompletePopup_->saved());
            EXPECT_EQ(r.coins(), 5) << "visit " << visit;
            EXPECT_TRUE(r.slot_names_puzzle());
            r.screen(game::ScreenId::Home);
        }
    }
}

}  // namespace
