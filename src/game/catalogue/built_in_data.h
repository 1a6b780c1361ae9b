#pragma once

#include <string_view>

namespace game {

// The catalogue and the word lists in their packed form (packed_data.h),
// generated at build time from the files under puzzles/.
std::string_view built_in_data();

}  // namespace game
