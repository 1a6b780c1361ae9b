// The game's files: typed values keep their kind, line files follow the one
// reading rule, bad content reads as nothing, names stay inside, and a write
// that did not happen says so.
#include "engine/storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/folder_store.h"
#include "engine/memory_store.h"

namespace {

using engine::Storage;
using engine::Value;

// Members are built in the order they are declared: folder needs dir and storage needs folder, so
// they must not be reordered.
class StorageTest : public ::testing::Test {
  protected:
    // The process id and the test name keep tests that run side by side out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("cw-storage-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::FolderStore folder{dir};
    Storage storage{folder};
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Goes round the store, so a test can plant bytes the store itself would not write. Binary
    // mode keeps line ends as given, and a file that cannot be opened goes unnoticed.
    void raw(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};

TEST_F(StorageTest, TypedValuesKeepTheirKind) {
    storage.write_value("coins.save", Value{std::int64_t{5}});
    storage.write_value("reward_date.save", Value{std::string("2020-1-1")});
    // One above the lowest 64-bit integer, far beyond what a double holds exactly, so a detour
    // through floating point would show.
    storage.write_value("big.save", Value{std::int64_t{-9223372036854775807LL}});
    EXPECT_EQ(storage.read_value("coins.save"), Value{std::int64_t{5}});
    EXPECT_EQ(storage.read_value("reward_date.save"), Value{std::string("2020-1-1")});
    EXPECT_EQ(storage.read_value("big.save"), Value{std::int64_t{-9223372036854775807LL}});
    // A text that looks like a number stays a text.
    storage.write_value("t.save", Value{std::string("5")});
    EXPECT_EQ(storage.read_value("t.save"), Value{std::string("5")});
}

// The game's own lines are read without the JSON library; every other
// spelling still goes to it, and reads as it always has.
TEST(ValueLines, OwnAndForeignSpellingsReadAsTheLibraryReadsThem) {
    using V = std::optional<Value>;
    // An integer must be valid JSON and fit 64 bits: 9223372036854775808 is one past the largest
    // and 05 has a leading zero, so both read as nothing. Spacing, key order and extra newlines at
    // the end do not matter, but a second closing brace does, and so does having both text and
    // int.
    const std::vector<std::pair<std::string, V>> cases = {
        {"{\"format\":1,\"int\":5}\n", Value{std::int64_t{5}}},
        {"{\"format\":1,\"int\":0}", Value{std::int64_t{0}}},
        {"{\"format\":1,\"int\":-42}\n", Value{std::int64_t{-42}}},
        {"{\"format\":1,\"int\":-0}", Value{std::int64_t{0}}},
        {"{\"format\":1,\"int\":-9223372036854775808}", Value{INT64_MIN}},
        {"{\"format\":1,\"int\":9223372036854775808}", std::nullopt},
        {"{\"format\":1,\"int\":05}", std::nullopt},
        {"{\"format\":1,\"int\":5}}", std::nullopt},
        {"{\"format\":1,\"int\":5}\n\n", Value{std::int64_t{5}}},
        {"{ \"int\": 7, \"format\": 1 }", Value{std::int64_t{7}}},
        {"{\"format\":1,\"text\":\"2020-1-1\"}\n", Value{std::string("2020-1-1")}},
        {"{\"format\":1,\"text\":\"\"}", Value{std::string()}},
        {"{\"format\":1,\"text\":\"a\\\"b\"}", Value{std::string("a\"b")}},
        {"{\"format\":1,\"text\":\"\\u00e9\"}", Value{std::string("\xc3\xa9")}},
        {"{\"format\":1,\"text\":\"a\",\"int\":\"5\"}", std::nullopt},
    };
    for (const auto& [bytes, want] : cases)
        EXPECT_EQ(Storage::parse_value(bytes), want) << bytes;
}

TEST(ValueLines, WrittenAsTheLibraryWritesThemAndReadBack) {
    // The output is fixed to the byte: format comes first, no spaces, one newline at the end.
    // Quotes, backslashes and newlines are escaped, while é stays as its two UTF-8 bytes.
    const std::vector<std::pair<Value, std::string>> cases = {
        {Value{std::int64_t{5}}, "{\"format\":1,\"int\":5}\n"},
        {Value{INT64_MIN}, "{\"format\":1,\"int\":-9223372036854775808}\n"},
        {Value{std::string("2020-1-1")}, "{\"format\":1,\"text\":\"2020-1-1\"}\n"},
        {Value{std::string("a\"b\\\n\xc3\xa9")},
         "{\"format\":1,\"text\":\"a\\\"b\\\\\\n\xc3\xa9\"}\n"},
    };
    for (const auto& [value, line] : cases) {
        EXPECT_EQ(Storage::format_value(value), line);
        EXPECT_EQ(Storage::parse_value(line), value) << line;
    }
}

TEST_F(StorageTest, CorruptOrForeignValueFilesReadAsNothing) {
    // The last entry is given its length of 10 because it holds a zero byte, at which a plain C
    // string would end.
    const std::vector<std::string> bad = {
        "",
        "5",
        "{\"format\":1,\"int\":5",                  // truncated
        "{\"format\":2,\"int\":5}",                 // a later format we do not know
        "{\"format\":1}",                           // no value
        "{\"format\":1,\"int\":5,\"text\":\"x\"}",  // two values
        "{\"format\":1,\"int\":1.5}",
        "{\"format\":1,\"int\":99999999999999999999}",
        "{\"format\":1,\"text\":7}",
        std::string("\xff\xfe\x00garbage", 10),
    };
    for (const auto& bytes : bad) {
        raw("coins.save", bytes);
        EXPECT_FALSE(storage.read_value("coins.save").has_value()) << bytes;
    }
    EXPECT_FALSE(storage.read_value("missing.save").has_value());
}

TEST_F(StorageTest, LineFilesReadBackByTheReadingRule) {
    struct Case {
        std::string bytes;
        std::vector<std::string> entries;
    };
    // A file gives one entry more than it has newlines: three newlines make four entries, and an
    // empty file makes one empty entry. A carriage return stays part of its entry.
    const std::vector<Case> cases = {
        {"", {""}},
        {"1001\n", {"1001", ""}},
        {"1001", {"1001"}},
        {"2026-1-1\n\n2026-1-2\n", {"2026-1-1", "", "2026-1-2", ""}},
        {"1001\r\n5\r\n", {"1001\r", "5\r", ""}},
    };
    for (const auto& c : cases) {
        raw("savegame.save", c.bytes);
        EXPECT_EQ(storage.read_lines("savegame.save"), c.entries) << c.bytes;
    }
    // Each line is written with its own newline, so three lines come back as four entries, the
    // last one empty.
    storage.write_lines("saved_puzzle.save", {"1001", "0", "4"});
    EXPECT_EQ(storage.read_lines("saved_puzzle.save"),
              (std::vector<std::string>{"1001", "0", "4", ""}));
    // A missing file is told apart from an empty one, which reads as one empty entry.
    EXPECT_FALSE(storage.read_lines("missing.save").has_value());
}

TEST_F(StorageTest, WritesReplaceWholeAndLeaveNoTemporaryFile) {
    storage.write_lines("savegame.save", {"1001", "1002", "1003"});
    // Shorter than the first write, so anything left over from the old content would show up in
    // the read below.
    storage.write_lines("savegame.save", {"2001"});
    EXPECT_EQ(storage.read_lines("savegame.save"), (std::vector<std::string>{"2001", ""}));
    int files = 0;
    // The iterator also lists names that start with a dot, so a forgotten temporary file would
    // make the count 2.
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(StorageTest, NamesCannotLeaveTheFolder) {
    // Refusing a leading dot also keeps callers away from the temporary names, such as
    // .coins.save.tmp.
    for (const char* name : {"../escape.save", "/tmp/x.save", "a/b.save", ".hidden", ""}) {
        EXPECT_FALSE(storage.write_value(name, Value{std::int64_t{1}})) << name;
        EXPECT_FALSE(storage.file_exists(name)) << name;
        // The store refuses them on its own too.
        EXPECT_FALSE(folder.write(name, "x")) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.save"));
    EXPECT_TRUE(storage.remove("missing.save"));  // removing nothing is no error
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenReportsEveryWriteAsFailed) {
    raw("blocker", "a file where the folder should be");
    // An ordinary file stands where a parent folder is needed, so the folder cannot be made,
    // whatever rights the test runs with.
    engine::FolderStore blocked{dir / "blocker" / "data"};
    Storage s{blocked};
    EXPECT_FALSE(s.write_value("coins.save", Value{std::int64_t{5}}));
    EXPECT_FALSE(s.write_lines("savegame.save", {"1001"}));
    EXPECT_FALSE(s.file_exists("coins.save"));
}

TEST_F(StorageTest, WhateverLiesAtTheTemporaryPathIsNeverWrittenThrough) {
    const std::filesystem::path outside = dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "victim") << "untouched";
    // A planted link, a folder with something in it, and a file left by a
    // kill, each at the temporary name of one file.
    std::filesystem::create_symlink(outside / "victim", dir / ".coins.save.tmp");
    // Because it is not empty, a simple remove or a rename cannot clear it away; the write still
    // has to succeed, and the folder has to survive.
    std::filesystem::create_directories(dir / ".savegame.save.tmp" / "inside");
    raw(".saved_puzzle.save.tmp", "half a write");
    // The first round meets the planted entries, the second whatever the first left behind. The
    // values written are 7 and then 8, and 8 is read back below.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(storage.write_value("coins.save", Value{std::int64_t{7 + round}}));
        EXPECT_TRUE(storage.write_lines("savegame.save", {"1001"}));
        EXPECT_TRUE(storage.write_lines("saved_puzzle.save", {"1001", "3"}));
    }
    EXPECT_EQ(storage.read_value("coins.save"), Value{std::int64_t{8}});
    EXPECT_EQ(storage.read_lines("savegame.save"), (std::vector<std::string>{"1001", ""}));
    std::ifstream victim(outside / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "untouched");
    EXPECT_TRUE(std::filesystem::exists(dir / ".savegame.save.tmp" / "inside"));
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Only the planted folder may remain beside the saves; the link and the half-written file
        // must be gone.
        EXPECT_TRUE(name.ends_with(".save") || name == ".savegame.save.tmp") << name;
    }
    std::filesystem::remove_all(outside);
}

TEST_F(StorageTest, ALinkOrFolderInPlaceOfAFileIsThereButUnreadable) {
    const std::filesystem::path outside = dir.string() + "-outside";
    std::filesystem::create_directories(outside);
    // Valid value content, so a read that followed the link would succeed and be caught.
    std::ofstream(outside / "secret") << "{\"format\":1,\"int\":99}";
    std::filesystem::create_symlink(outside / "secret", dir / "coins.save");
    std::filesystem::create_directories(dir / "game_played_dates.save");
    for (const char* name : {"coins.save", "game_played_dates.save"}) {
        // file_exists says that the name is taken, not that it can be read, so a caller has to
        // deal with both answers.
        EXPECT_TRUE(storage.file_exists(name)) << name;
        EXPECT_EQ(storage.read_bytes(name), std::nullopt) << name;
    }
    // A write replaces the link itself; the folder stays and the write fails.
    EXPECT_TRUE(storage.write_value("coins.save", Value{std::int64_t{3}}));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "coins.save"));
    EXPECT_FALSE(storage.write_lines("game_played_dates.save", {"2026-12-30"}));
    // Refused although the folder is empty, whereas removing a name that does not exist counts as
    // success.
    EXPECT_FALSE(storage.remove("game_played_dates.save"));
    std::ifstream secret(outside / "secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "{\"format\":1,\"int\":99}");
    std::filesystem::remove_all(outside);
}

TEST(MemoryStorage, AFailingStoreKeepsWhatItHadAndSaysSo) {
    engine::MemoryStore store;
    Storage s{store};
    ASSERT_TRUE(s.write_lines("savegame.save", {"1001"}));
    ASSERT_TRUE(s.write_value("coins.save", Value{std::int64_t{5}}));
    // From here writes and removals fail while reads go on, so the old content can be checked.
    store.set_failing(true);
    EXPECT_FALSE(s.write_lines("savegame.save", {"1001", "1002"}));
    EXPECT_FALSE(s.write_value("coins.save", Value{std::int64_t{8}}));
    EXPECT_FALSE(s.remove("coins.save"));
    EXPECT_EQ(s.read_lines("savegame.save"), (std::vector<std::string>{"1001", ""}));
    EXPECT_EQ(s.read_value("coins.save"), Value{std::int64_t{5}});
    store.set_failing(false);
    EXPECT_TRUE(s.remove("coins.save"));
    EXPECT_FALSE(s.file_exists("coins.save"));
}

}  // namespace
