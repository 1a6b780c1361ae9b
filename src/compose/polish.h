#pragma once

#include "compose/beam_search.h"

namespace compose {

// Takes a few words out of the grid at random and grows it again with a
// narrow beam, keeping what ranks higher: this gets past the dead ends of
// building one word at a time.
Attempt polish(const BeamSearch& search, Attempt best, int steps, Random& random);

}  // namespace compose
