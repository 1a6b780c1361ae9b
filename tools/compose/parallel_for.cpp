/*
 * Spreads numbered jobs over threads through one shared atomic counter, so a thread that finishes
 * early simply takes the next number.
 */
#include "tools/compose/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tools {

void run_on_all_cores(int count, const std::function<void(int)>& job) {
    std::atomic<int> next{0};
    auto work = [&]() {
        for (int i = next++; i < count; i = next++) {
            job(i);
        }
    };
    int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, count);
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too.
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
}

}  // namespace tools
