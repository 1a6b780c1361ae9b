#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_service.h"
#include "engine/platform.h"

namespace app {

struct Options {
    std::optional<std::string> script;  // "-" for standard input
    std::optional<std::string> data_dir;
    std::optional<engine::Date> date;
    std::optional<int> puzzle;
    std::string ads = "fill";
    // --how-to on|off: whether a first run's first board opens the how-to.
    bool how_to = true;
    int window_width = 540;
    int window_height = 960;
};

// Parses the command line; on a mistake, fills `error` and gives nothing.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
std::optional<engine::Date> parse_date(const std::string& text);
// The simulated network as the --ads option asks for it.
ads::Settings ad_settings(const Options& o);

}  // namespace app
