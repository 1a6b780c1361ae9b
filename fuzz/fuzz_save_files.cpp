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
#include "engine/folder_store.h"
#include "engine/storage.h"
#include "game/game.h"
#include "game/save_files.h"

namespace {

const char* const kFiles[] = {game::COINS_FILE,        game::VIDEO_ADS_FILE,
                              game::REWARD_DATE_FILE,  game::SAVEGAME_FILE,
                              game::SAVED_PUZZLE_FILE, game::PLAYED_DATES_FILE};

std::filesystem::path folder() {
    static const auto dir =
        std::filesystem::temp_directory_path() / ("cw-fuzz-" + std::to_string(::getpid()));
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
    engine::FolderStore store(folder());
    engine::Storage storage(store);
    engine::App app(platform, storage);
    game::Game game(app);
    game.start(std::nullopt);
    for (int i = 0; i < 61; ++i)
        app.frame(engine::App::kFixedStep);  // past the first timer tick
    game.global().set_puzzle_number(1001);
    app.change_screen("Crossword");
    app.apply_pending_screen();
    app.frame(engine::App::kFixedStep);
    return 0;
}
