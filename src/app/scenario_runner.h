#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/options.h"
#include "engine/app.h"

namespace app {

using ScreenshotWriter = std::function<bool(const engine::App&, const std::string& path)>;

// Runs the game headless from a script of commands (see docs/SCENARIOS.md):
// dumps go to `out`, one JSON object a line and nothing else; a bad command
// gives one line on `err` and the result 2. End of input or `close` gives 0.
int run_script(std::istream& in, std::ostream& out, std::ostream& err, const Options& options,
               const ScreenshotWriter& screenshot);

}  // namespace app
