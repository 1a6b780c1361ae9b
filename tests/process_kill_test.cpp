// The game killed with SIGKILL at any moment, again and again, on one data
// folder: every file it leaves reads back whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/folder_store.h"
#include "engine/storage.h"
#include "scenario_support.h"

extern char** environ;

namespace {

bool all_digits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Runs the game on a script fed through a pipe and kills it after `ms`.
void run_and_kill(const std::string& dir, const std::string& script, int ms) {
    int in[2];
    ASSERT_EQ(pipe(in), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string bin = CROSSWORD_BINARY;
    std::vector<std::string> args = {bin,      "--script",   "-",        "--data-dir", dir,
                                     "--date", "2026-12-30", "--how-to", "off"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    // The script may be cut short by the kill: a broken pipe is expected.
    signal(SIGPIPE, SIG_IGN);
    std::size_t off = 0;
    while (off < script.size()) {
        ssize_t n = write(in[1], script.data() + off, script.size() - off);
        if (n <= 0) break;
        off += static_cast<std::size_t>(n);
    }
    usleep(ms * 1000);
    kill(pid, SIGKILL);
    close(in[1]);
    int status = 0;
    waitpid(pid, &status, 0);
}

TEST(ProcessKill, FilesReadBackWholeAfterAKillAtAnyMoment) {
    scenario::DataDir dir;
    auto letters = scenario::board_letters(1001);
    // Finish words, hint letters, leave and come back, over and over.
    std::string round = "press PuzzleButton1001\nwait 0.2\n";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        round += "tap-square " + std::to_string(i) + "\ntype " + letters[i] + "\n";
        if (i % 5 == 4)
            round +=
                "press MenuKey\npress PCBackButton\nwait 0.3\npress PuzzleButton1001\nwait 0.2\n";
    }
    round += "press LCCBackButton\nwait 0.5\npress AdCloseButton\nwait 0.3\n";
    std::string script = "wait 1.1\npress DRCCloseButton\n";
    for (int r = 0; r < 20; ++r)
        script +=
            round +
            "press MenuButton\npress ResetDataButton\npress RCCResetDataButton\nwait 0.3\nback\n";
    std::mt19937 rng(12345);
    engine::FolderStore store(dir.path());
    engine::Storage storage(store);
    for (int attempt = 0; attempt < 12; ++attempt) {
        run_and_kill(dir.str(), script, 20 + static_cast<int>(rng() % 400));
        if (storage.file_exists("coins.save")) {
            auto v = storage.read_value("coins.save");
            ASSERT_TRUE(v && std::holds_alternative<std::int64_t>(*v)) << "attempt " << attempt;
        }
        if (storage.file_exists("saved_puzzle.save")) {
            auto lines = storage.read_lines("saved_puzzle.save");
            ASSERT_TRUE(lines);
            EXPECT_EQ(lines->front(), "1001");
            EXPECT_EQ(lines->back(), "");  // ends with its LF: written whole
            for (std::size_t i = 1; i + 1 < lines->size(); ++i)
                EXPECT_TRUE(all_digits((*lines)[i]));
        }
        for (const char* f : {"savegame.save", "game_played_dates.save"}) {
            if (!storage.file_exists(f)) continue;
            auto lines = storage.read_lines(f);
            ASSERT_TRUE(lines);
            EXPECT_EQ(lines->back(), "") << f;
        }
        // No temporary file is ever taken for a game file.
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            std::string name = e.path().filename().string();
            EXPECT_TRUE(name.ends_with(".save") || name.starts_with(".")) << name;
        }
    }
}

}  // namespace
