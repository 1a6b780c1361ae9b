#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ads/ad_service.h"
#include "backends/core/gesture_tracker.h"
#include "backends/headless/headless_platform.h"
#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/control.h"
#include "engine/folder_store.h"
#include "engine/input_event.h"
#include "engine/memory_store.h"
#include "engine/storage.h"
#include "game/board/crossword.h"
#include "game/catalogue/catalogue.h"
#include "game/game.h"

namespace app {

// The whole game without a window or a sound card: platform, storage, app and
// game, with time that moves only when the caller runs frames of 1/60 s. The
// scenario runner, the tests, the benchmarks and the fuzzer all play through
// it, so that each plays the same game.
class HeadlessGame {
  public:
    struct Setup {
        // The data folder, made if missing; without one the files live in memory.
        std::optional<std::filesystem::path> data_dir;
        ads::Settings ads;
        // The built-in catalogue when none is given.
        std::optional<game::Catalogue> catalogue;
        engine::Date date{2026, 1, 1};
        // The sounds of a game made earlier, for a process that plays many
        // short games (the fuzzer); each game makes its own without them.
        const game::SoundBank* sounds = nullptr;
        // Whether a first run's first board opens the how-to, as the game
        // does; off for a test that plays a fresh folder as a player who
        // knows the game.
        bool first_run_how_to = true;
    };

    explicit HeadlessGame(Setup setup);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the first screen and runs its start; no frame has run yet.
    void start(std::optional<int> puzzle) { game.start(puzzle); }
    // n frames, the platform's clock following; none once the game quits.
    void frames(int n = 1);

    // A mouse press, motion or release of the primary button, through the
    // backends' gesture tracker, as the window's and the page's go.
    void pointer(engine::PointerEvent::Kind kind, engine::Vec2 at);
    // Press, one frame, release at the same point, one frame.
    void tap(engine::Vec2 at);

    enum class Press { Done, NoSuchControl, OffScreen };
    // A tap at the centre of the first visible control of that name, as a
    // finger would: a control scrolled out of its list's view cannot be hit.
    Press press(const std::string& name);
    engine::Control* visible_control(const std::string& name) const;

    // One touch event of the finger named `finger`, through the backends'
    // gesture tracker: its touch index is the lowest free one, and the
    // finger of index 0 is also the pointer, as on a phone. False, and
    // nothing sent, for a finger already down (Press), not down, or pressed
    // outside the picture.
    bool touch(engine::TouchEvent::Kind kind, int finger, engine::Vec2 at);
    bool finger_down(int finger) const { return gestures_.finger_down(0, finger); }

    // The Crossword screen, while it is the one shown.
    game::Crossword* crossword() const;
    void draw(engine::Canvas& canvas) const { app.draw(canvas); }

    // Where the files are: the folder, or else memory.
    engine::ByteStore& store() {
        return folder ? static_cast<engine::ByteStore&>(*folder) : memory;
    }

    headless::HeadlessPlatform platform;
    std::optional<engine::FolderStore> folder;
    engine::MemoryStore memory;
    engine::Storage storage;
    engine::App app;
    game::Game game;

  private:
    bool feed(const core::RawPointer& p);

    core::GestureTracker gestures_;
};

}  // namespace app
