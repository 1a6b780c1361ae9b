// The memory file of a learner who has met 5,000 words: read and parsed,
// and written, through the same storage as the game's other files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/folder_store.h"
#include "game/memory/memory_file.h"

namespace {

game::WordMemory five_thousand_words() {
    game::WordMemory m;
    const char* letters[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};
    for (int i = 0; i < 5000; ++i) {
        std::string word;
        // Spells i in base ten with the lowest digit first. Each letter takes two bytes in UTF-8,
        // so the size test pads to five letters: 123 becomes "гвбаа". The padding keeps the 5,000
        // words distinct.
        for (int n = i; word.size() < 10 || n > 0; n /= 10)
            word += letters[n % 10];
        m.review(word, game::fsrs::Grade::Good, 20000 + i % 30);
        // Every third word gets a second review exactly 40 days after its first, so each word's
        // days run forward and all fall before day 20100.
        if (i % 3 == 0) m.review(word, game::fsrs::Grade::Hard, 20040 + i % 30);
    }
    m.mark_active(20100);
    return m;
}

struct Folder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "cw-memory-bench";
    // Declared after dir and before storage, since members are built in that order and each uses
    // the one above.
    engine::FolderStore store{dir};
    engine::Storage storage{store};
    ~Folder() { std::filesystem::remove_all(dir); }
};

void BM_MemoryFileLoad(benchmark::State& state) {
    Folder f;
    // Saved once outside the loop, so only loading is timed.
    game::save_memory(f.storage, five_thousand_words());
    for (auto _ : state) {
        auto m = game::load_memory(f.storage, [](const std::string&) {});
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MemoryFileLoad)->Unit(benchmark::kMillisecond);

void BM_MemoryFileSave(benchmark::State& state) {
    Folder f;
    game::WordMemory m = five_thousand_words();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::save_memory(f.storage, m));
}
BENCHMARK(BM_MemoryFileSave)->Unit(benchmark::kMillisecond);

}  // namespace
