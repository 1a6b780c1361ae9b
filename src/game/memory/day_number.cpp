/*
 * Converts dates to day counts and back, and day counts to and from the game's date text. The two
 * date conversions undo each other, and parse_day_text relies on that to reject impossible dates.
 */
#include "game/memory/day_number.h"

#include <charconv>

namespace game {

// The proleptic Gregorian calendar, counted in eras of 400 years.
int day_number(engine::Date date) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    int y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: -1 falls in era -1 as
    // year 399.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int mp = (date.month + 9) % 12;
    int doy = (153 * mp + 2) / 5 + date.day - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-1-1, era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

engine::Date date_of_day(int day) {
    int z = day + 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int doe = z - era * 146097;
    // Leap days are taken out before dividing. On the era's last day, 146096 - 100 + 4 - 1 =
    // 145999 gives year 399; without the last term it would be 400.
    int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int mp = (5 * doy + 2) / 153;
    int d = doy - (153 * mp + 2) / 5 + 1;
    int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

std::string day_text(int day) {
    engine::Date d = date_of_day(day);
    // Written into one buffer: every save of the memory writes two a word.
    char buf[40];
    char* p = std::to_chars(buf, buf + 12, d.year).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 12, d.month).ptr;
    *p++ = '-';
    p = std::to_chars(p, p + 12, d.day).ptr;
    return std::string(buf, p);
}

std::optional<int> parse_day_text(std::string_view text) {
    int parts[3] = {};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (p == end || *p != '-') return std::nullopt;
            ++p;
        }
        // from_chars would accept a minus sign, so a digit is required first.
        if (p == end || *p < '0' || *p > '9' || (*p == '0' && i > 0)) return std::nullopt;
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc{}) return std::nullopt;
        p = next;
    }
    if (p != end || parts[0] < 1 || parts[0] > 9999) return std::nullopt;
    engine::Date date{parts[0], parts[1], parts[2]};
    // 2020-2-30 counts to the same day as 2020-3-1.
    int day = day_number(date);
    // A month or a day out of range comes back as another date.
    if (date_of_day(day) != date) return std::nullopt;
    return day;
}

}  // namespace game
