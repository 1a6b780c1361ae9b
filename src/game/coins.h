#pragma once

#include <cstdint>
#include <string>

namespace game::coins {

// Every price and grant of the game, in coins.
inline constexpr std::int64_t LETTER_HINT = 1;
inline constexpr std::int64_t WORD_HINT = 3;
// The first completion of a puzzle, while the record does not hold it.
inline constexpr std::int64_t FIRST_COMPLETION = 3;
// A reward video, on the board and on Home. The network's reward event
// carries an amount of its own; the game ignores it and grants this.
inline constexpr std::int64_t REWARD_VIDEO = 3;
// The daily reward: on the first day ever, and on each later new day.
inline constexpr std::int64_t FIRST_DAY = 3;
inline constexpr std::int64_t NEW_DAY = 2;
// What "coins.save" holds when Home first creates it.
inline constexpr std::int64_t STARTING_BALANCE = 2;

// "1 coin", "3 coins": an amount as the game's texts write it.
inline std::string amount_text(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " coin" : " coins");
}

// A balance too long to show whole at a readable size, shortened for the
// coin button's face: its first three figures (cut, not rounded up, so it
// never shows more coins than there are) with K, M, B or T ("12.3B"), or
// past a thousand trillion as a power of ten ("9.22×10¹⁸"). The button's text, which the screen
// reader and the dump read, keeps every digit. A text that is not a decimal number comes back as it
// is.
std::string short_balance(const std::string& balance);

}  // namespace game::coins
