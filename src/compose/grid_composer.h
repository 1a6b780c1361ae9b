#pragma once

#include <functional>
#include <vector>

#include "compose/compose_request.h"
#include "compose/pool.h"

namespace compose {

// Runs job(0) ... job(count - 1), in any order and on any threads; the
// composer's attempts are independent, so this decides only how fast they run.
using ParallelFor = std::function<void(int count, const std::function<void(int)>& job)>;

// One after another, on the calling thread.
void run_in_turn(int count, const std::function<void(int)>& job);

// Builds many grids at random, each by placing words where they cross what is
// already there without touching it elsewhere, and keeps the best one that
// meets the request. The same pool, request and seed give the same grid,
// however the attempts are run.
Composition compose_grid(const std::vector<PoolWord>& pool, const ComposeRequest& request,
                         const ParallelFor& run = run_in_turn);

// The seed of one attempt, from the request's.
std::uint32_t attempt_seed(std::uint32_t seed, int attempt);

}  // namespace compose
