#pragma once

#include <functional>

namespace tools {

// Runs job(0) ... job(count - 1) on as many threads as there are cores
// (never more than count), each taking the next job left.
void run_on_all_cores(int count, const std::function<void(int)>& job);

}  // namespace tools
