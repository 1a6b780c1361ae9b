// Feeds arbitrary bytes to the game as the content of one of its save files,
// then starts Home, the Crossword screen, the word book and sometimes a
// practice on them: whatever a file holds,
// the readers must neither crash nor stop the game.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/headless_game.h"
#include "engine/storage.h"
#include "game/clips.h"
#include "game/memory/memory_file.h"
#include "game/save_files.h"

namespace {

// The six files and the memory of words beside them.
const char* const kFiles[] = {game::COINS_FILE,    game::VIDEO_ADS_FILE,    game::REWARD_DATE_FILE,
                              game::SAVEGAME_FILE, game::SAVED_PUZZLE_FILE, game::PLAYED_DATES_FILE,
                              game::MEMORY_FILE};
constexpr std::size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The pure readers first.
    engine::Storage::parse_value(bytes);
    engine::Storage::split_entries(bytes);
    if (auto m = game::WordMemory::parse(bytes)) {
        // What reads back writes back the same.
        if (game::WordMemory::parse(m->to_bytes()) != m) __builtin_trap();
    }

    // In memory: the readers see the same bytes without a disk in the loop.
    // The sounds are made once: no file changes them, and synthesising them
    // would cost each run more than all the rest.
    static const game::SoundBank sounds;
    app::HeadlessGame::Setup setup;
    setup.sounds = &sounds;
    app::HeadlessGame session(std::move(setup));
    session.store().write(kFiles[data[0] % kFileCount], bytes);
    session.start(std::nullopt);
    session.frames(1);
    // Past the first timer tick in one long frame, as after a stall: sixty
    // short ones would walk the whole tree sixty times for nothing new.
    session.platform.set_ticks_ms(session.platform.ticks_ms() + 1000);
    session.app.frame(1.0);
    session.game.global().set_puzzle_number(1001);
    session.app.change_screen("Crossword");
    session.app.apply_pending_screen();
    session.frames(1);
    // And the word book, which reads the memory with the record.
    session.app.change_screen("Words");
    session.app.apply_pending_screen();
    session.frames(1);
    // A practice of the memory's due words, for the inputs whose first byte
    // says so (7 to 13 and every 28 on): composing its grid costs more than
    // all the rest, so not every run, and with a sliver of a budget, which
    // also reaches the search's ends when its time runs out.
    if ((data[0] / kFileCount) % 4 == 1) {
        session.game.settings().practice_budget = std::chrono::milliseconds(2);
        session.app.change_screen("Practice");
        session.app.apply_pending_screen();
        session.frames(1);
    }
    return 0;
}
