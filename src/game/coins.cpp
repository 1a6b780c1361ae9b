/*
 * Shortens a decimal balance by working on its digits as text, so its length is not bound by any
 * integer type. The digit count alone picks the suffix or the power of ten.
 */
#include "game/coins.h"

#include <algorithm>
#include <cctype>

namespace game::coins {

namespace {
// The digits of a whole number, without leading zeros, as superscripts.
std::string superscript(std::size_t n) {
    // Strings rather than characters, as each superscript takes several bytes in UTF-8.
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    for (char c : std::to_string(n))
        out += kDigits[c - '0'];
    return out;
}
}  // namespace

std::string short_balance(const std::string& balance) {
    const bool negative = !balance.empty() && balance[0] == '-';
    std::string digits = balance.substr(negative ? 1 : 0);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return balance;
    // The min keeps one digit when all are zeros: "000" becomes "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::size_t n = digits.size();
    if (n <= 3) return balance;
    // Three figures: the whole part, then what is left of them after a point.
    auto figures = [&](std::size_t whole) {
        std::string out = digits.substr(0, whole);
        std::string rest = digits.substr(whole, whole < 3 ? 3 - whole : 0);
        // Trailing zeros go, so 12000 gives "12K" and 12500 gives "12.5K".
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        if (!rest.empty()) out += "." + rest;
        return out;
    };
    static const char* const kSuffixes[] = {"K", "M", "B", "T"};
    // For 1234567, n is 7 and thousands is 2, leaving one whole digit: "1.23M". Sixteen digits
    // give 5, past the last suffix.
    const std::size_t thousands = (n - 1) / 3;
    std::string out = negative ? "-" : "";
    if (thousands <= 4) {
        out += figures(n - 3 * thousands) + kSuffixes[thousands - 1];
    } else {
        out += figures(1) + "×10" + superscript(n - 1);
    }
    return out;
}

}  // namespace game::coins
