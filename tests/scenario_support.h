#pragma once
// Runs scenario scripts in-process on a fresh data folder and parses the dumps.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario_runner.h"

namespace scenario {

using nlohmann::json;

struct Result {
    int code = 0;
    std::vector<json> dumps;
    std::string err;
};

// A data folder of its own for each test, removed at the end.
class DataDir {
  public:
    DataDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("cw-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DataDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

// Runs a script read from in in the folder, on the tests' day unless it
// names one, and parses the dumps it printed to out.
inline Result run_from(const DataDir& dir, std::istream& in, std::ostringstream& out,
                       app::Options o) {
    o.data_dir = dir.str();
    if (!o.date) o.date = engine::Date{2026, 12, 30};
    std::ostringstream err;
    Result r;
    r.code = app::run_script(in, out, err, o, nullptr);
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);)
        r.dumps.push_back(json::parse(l));
    r.err = err.str();
    return r;
}

inline Result run_as_new(const DataDir& dir, const std::string& script, app::Options o = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    return run_from(dir, in, out, std::move(o));
}

// A run as by a player who knows the game: a first run's how-to stays
// closed (run_as_new keeps it, as the game does).
inline Result run(const DataDir& dir, const std::string& script, app::Options o = {}) {
    o.how_to = false;
    return run_as_new(dir, script, std::move(o));
}

// A run that starts on Home on the given day.
inline app::Options on(int y, int m, int d) {
    app::Options o;
    o.date = engine::Date{y, m, d};
    return o;
}

inline app::Options puzzle(int n) {
    app::Options o;
    o.puzzle = n;
    return o;
}

}  // namespace scenario

#include "game_fixture.h"

namespace scenario {

// The letters of a puzzle's board in "SQUARES" order, from a game of its own.
inline std::vector<std::string> board_letters(int puzzle) {
    fixture::Game g;
    g.start(puzzle);
    std::vector<std::string> out;
    for (auto* n : g.crossword().squares()) {
        out.push_back(static_cast<game::Square*>(n)->get_letter());
    }
    return out;
}

// Types every letter of a puzzle into its square; the last one ends the game.
inline std::string solve_script(int puzzle, std::size_t leave_out = 0) {
    auto letters = board_letters(puzzle);
    std::string s;
    for (std::size_t i = 0; i + leave_out < letters.size(); ++i) {
        s += "tap-square " + std::to_string(i) + "\ntype " + letters[i] + "\n";
    }
    return s;
}

// The dump's list of puzzle buttons as (puzzle, status) for one difficulty.
inline std::map<int, std::string> statuses(const json& dump) {
    std::map<int, std::string> out;
    for (const json& b : dump["home"]["buttons"])
        out[b["puzzle"]] = b["status"];
    return out;
}

}  // namespace scenario

namespace scenario {

// A script that goes on from what the game showed: `next` is asked for more
// lines each time the runner has read all it was given, with every dump so
// far, and ends the run by answering "". For screens whose content is only
// known once they are built (a practice crossword composed within a time
// budget).
class Driven : public std::streambuf {
  public:
    using Next = std::function<std::string(const std::vector<json>&)>;
    Driven(std::ostringstream& out, Next next) : out_(out), next_(std::move(next)) {}

  protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        std::vector<json> dumps;
        std::istringstream lines(out_.str());
        for (std::string l; std::getline(lines, l);)
            dumps.push_back(json::parse(l));
        buffer_ = next_(dumps);
        if (buffer_.empty()) return traits_type::eof();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::ostringstream& out_;
    Next next_;
    std::string buffer_;
};

// As run(): a first run's how-to stays closed.
inline Result run_driven(const DataDir& dir, Driven::Next next, app::Options o = {}) {
    o.how_to = false;
    std::ostringstream out;
    Driven source(out, std::move(next));
    std::istream in(&source);
    return run_from(dir, in, out, std::move(o));
}

}  // namespace scenario
