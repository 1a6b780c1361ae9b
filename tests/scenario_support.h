#pragma once
// Runs scenario scripts in-process on a fresh data folder and parses the dumps.

#include <gtest/gtest.h>

#include <filesystem>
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

inline Result run(const DataDir& dir, const std::string& script, app::Options o = {}) {
    o.data_dir = dir.str();
    if (!o.date) o.date = engine::Date{2026, 12, 30};
    std::istringstream in(script);
    std::ostringstream out, err;
    Result r;
    r.code = app::run_script(in, out, err, o, nullptr);
    std::istringstream lines(out.str());
    for (std::string l; std::getline(lines, l);)
        r.dumps.push_back(json::parse(l));
    r.err = err.str();
    return r;
}

inline app::Options puzzle(int n) {
    app::Options o;
    o.puzzle = n;
    return o;
}

}  // namespace scenario
