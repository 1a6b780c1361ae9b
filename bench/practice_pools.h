#pragma once

#include <cstdint>
#include <vector>

#include "compose/practice_composer.h"

namespace bench {

// A pool as the schedule hands one over: the A1 and A2 words of the Easy
// list (the learner's level at the start) in an order the seed decides,
// standing for the due words, most overdue first, then the new ones.
std::vector<compose::PracticeWord> practice_pool(std::size_t size, std::uint32_t seed);

}  // namespace bench
