#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform.h"

namespace game {

// Calendar days as plain integers (days since 1970-1-1), so that intervals
// are subtractions. The date texts are the game's own: "2020-1-1".
int day_number(engine::Date date);
engine::Date date_of_day(int day);
std::string day_text(int day);
// Nothing unless the text is a valid date of the game's form.
std::optional<int> parse_day_text(std::string_view text);

}  // namespace game
