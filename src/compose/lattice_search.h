#pragma once

#include <cstdint>
#include <vector>

#include "compose/pool.h"

namespace compose {

// The open lattice of puzzle 1001: full-length words across in rows 1, 3, 5...
// and down in the same columns, crossing at every odd cell. Searched exhaustively
// (it is too constrained for the random builder); the seed picks among solutions.
Composition compose_lattice(const std::vector<PoolWord>& pool, int size, std::uint32_t seed);

}  // namespace compose
