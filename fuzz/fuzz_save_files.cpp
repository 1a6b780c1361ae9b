// Feeds arbitrary bytes to the game as the content of one of its save files,
// then starts Home and the Crossword screen on them: whatever a file holds,
// the readers must neither crash nor stop the game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "backends/headless/headless_platform.h"
#include "engine/app.h"
#include "engine/storage.h"
#include "game/game.h"
#include "game/save_files.h"

namespace {

const char* const kFiles[] = {game::COINS_FILE,        game::VIDEO_ADS_FILE,
                              game::REWARD_DATE_FILE,  game::SAVEGAME_FILE,
                              game::SAVED_PUZZLE_FILE, game::PLAYED_DATES_FILE};

// In memory where the system has a folder for it: every run writes and syncs
// the save files, which on a disk costs more than the run itself.
std::filesystem::path folder() {
    static const auto dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        return base / ("cw-fuzz-" + std::to_string(::getpid()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The pure readers first.
    engine::Storage::parse_value(bytes);
    engine::Storage::split_entries(bytes);

    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    const char* name = kFiles[data[0] % 6];
    std::ofstream(folder() / name, std::ios::binary) << bytes;

    headless::HeadlessPlatform platform;
    engine::Storage storage(folder());
    engine::App app(platform, storage);
    game::Game game(app);
    game.start(std::nullopt);
    app.frame(engine::App::kFixedStep);
    app.frame(1.0);  // past the first timer tick: one long frame, as after a stall
    game.global().set_puzzle_number(1001);
    app.change_screen("Crossword");
    app.apply_pending_screen();
    app.frame(engine::App::kFixedStep);
    return 0;
}
