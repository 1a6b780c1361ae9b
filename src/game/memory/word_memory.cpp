/*
 * Keeps a scheduler card for each word and a count of active days, and turns both into
 * tab-separated text and back. review changes a card and drops that word's kept line, so the next
 * to_bytes writes only changed words anew and copies the rest. parse is all or nothing: one bad
 * line rejects the whole input. The words lie in a sorted map, and both the writing pass and the
 * quick loading rely on that order.
 */
#include "game/memory/word_memory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <type_traits>

#include "game/memory/day_number.h"

namespace game {
namespace {

constexpr std::string_view HEADER = "crossword word memory\t1";

// Splits a line at tabs into at most `N` fields; false unless exactly N.
template <std::size_t N>
bool fields(std::string_view line, std::array<std::string_view, N>& out) {
    std::size_t i = 0;
    while (true) {
        std::size_t tab = line.find('\t');
        // Tested before the store, so a field too many ends the split instead of running past the
        // array. Empty fields count: "a\t\tb" has three.
        if (i == N) return false;
        out[i++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return i == N;
}

// The whole text must be the number: "12x" stops early and fails, and a value too large for an int
// fails through ec.
bool number(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

// Whether the library converts floating numbers itself (the web build's
// does not): several times faster than printf and strtod.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kFloatingCharconv = true;
#else
constexpr bool kFloatingCharconv = false;
#endif

// Plain decimals only ("2.3065", "1e-3"): no "nan", "inf" or hex.
template <typename T>
bool number(std::string_view s, T& out) requires std::is_floating_point_v<T> {
    if (s.empty() || s.size() > 40) return false;
    // A loop, not find_first_not_of: this runs for two numbers of every word
    // each time the memory is read.
    for (char c : s) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) return false;
    }
    if constexpr (kFloatingCharconv) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec != std::errc{} || p != s.data() + s.size()) return false;
    } else {
        // strtod needs a closing zero, which a string_view does not promise, so the text is
        // copied. The limit of 40 characters above keeps it within the buffer.
        char buf[48];
        s.copy(buf, s.size());
        buf[s.size()] = '\0';
        char* end = nullptr;
        // Text such as "1e999" passes the character test but overflows to infinity here; the
        // finite check at the end turns it away.
        out = std::strtod(buf, &end);
        if (end != buf + s.size()) return false;
    }
    return std::isfinite(out);
}

bool day(std::string_view s, int& out) {
    auto d = parse_day_text(s);
    if (!d) return false;
    out = *d;
    return true;
}

// The shortest decimal that reads back as the same double.
template <typename T>
void append_number(std::string& out, T v) {
    char buf[40];
    if constexpr (kFloatingCharconv) {
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, p);
        return;
    }
    int n = 0;
    // Fewest digits first: 0.1 already reads back at 15 and prints as "0.1". 17 significant digits
    // are enough for any double, so the last round needs no fallback.
    for (int digits = 15; digits <= 17; ++digits) {
        n = std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    out.append(buf, static_cast<std::size_t>(n));
}

// A word as the game types it: 2 to 12 lowercase Cyrillic letters, no tab.
bool plain_word(std::string_view w) {
    // The test is on bytes, 1 to 64 of them. A tab or line feed inside a word would break its
    // record apart when read back.
    return !w.empty() && w.size() <= 64 && w.find_first_of("\t\r\n ") == std::string_view::npos;
}

}  // namespace

std::string_view grade_name(fsrs::Grade g) {
    switch (g) {
        case fsrs::Grade::Again:
            return "again";
        case fsrs::Grade::Hard:
            return "hard";
        case fsrs::Grade::Easy:
            return "easy";
        case fsrs::Grade::Good:
            break;
    }
    return "good";
}

// Searches through grade_name, so the spellings stand in one place and the two functions cannot
// drift apart. The match is exact, case included.
std::optional<fsrs::Grade> grade_named(std::string_view name) {
    for (auto g : {fsrs::Grade::Again, fsrs::Grade::Hard, fsrs::Grade::Good, fsrs::Grade::Easy}) {
        if (grade_name(g) == name) return g;
    }
    return std::nullopt;
}

// The pointer leads into the map, whose entries stay put when others are added. A later review of
// the same word changes what it shows.
const WordState* WordMemory::find(std::string_view word) const {
    auto it = words_.find(word);
    return it == words_.end() ? nullptr : &it->second;
}

const WordState& WordMemory::review(const std::string& word, fsrs::Grade grade, int today) {
    // A word never met is added here with a default card, which the scheduler then reviews like
    // any other.
    WordState& s = words_[word];
    s.card = fsrs::review(s.card, grade, today);
    s.last_grade = grade;
    // Without this, to_bytes would find the old line and save the card as it was before the
    // review.
    lines_.erase(word);
    return s;
}

std::vector<std::string> WordMemory::due(int today) const {
    std::vector<std::tuple<int, double, const std::string*>> due;
    for (const auto& [word, s] : words_) {
        // Recall is worked out once per word here, not again in each comparison of the sort, and
        // words are held by pointer to avoid copying.
        if (s.card.due <= today) due.emplace_back(s.card.due, recall(word, today), &word);
    }
    // Due days 10, 10 and 9 with recall 0.8, 0.6 and 0.9 come out as 9, then 10 at 0.6, then 10 at
    // 0.8. The words themselves break full ties, so the order is the same on every run.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
        return *std::get<2>(a) < *std::get<2>(b);
    });
    std::vector<std::string> out;
    out.reserve(due.size());
    for (const auto& d : due)
        out.push_back(*std::get<2>(d));
    return out;
}

std::size_t WordMemory::due_count(int today) const {
    return static_cast<std::size_t>(
        std::count_if(words_.begin(), words_.end(),
                      [today](const auto& w) { return w.second.card.due <= today; }));
}

double WordMemory::recall(std::string_view word, int today) const {
    const WordState* s = find(word);
    if (!s) return 0;
    // A day before the last review counts as no time passed, not as a negative interval.
    return fsrs::retrievability(std::max(0, today - s->card.last_review), s->card.stability);
}

void WordMemory::mark_active(int today) {
    if (streak_length_ > 0 && today == streak_last_) return;
    // With 4 days ending on day 100, day 101 makes 5 and day 103 starts again at 1.
    streak_length_ = (streak_length_ > 0 && today == streak_last_ + 1) ? streak_length_ + 1 : 1;
    streak_last_ = today;
}

int WordMemory::streak(int today) const {
    if (streak_length_ <= 0) return 0;
    // With 4 days ending on day 100, this gives 4 on days 100 and 101 and 0 on day 102. The stored
    // length stays until the next mark_active.
    return (today == streak_last_ || today == streak_last_ + 1) ? streak_length_ : 0;
}

// Although const, this updates lines_, so two threads must not call it on the same object at once.
std::string WordMemory::to_bytes() const {
    std::string out;
    out.reserve(64 + words_.size() * 72);
    out.append(HEADER).push_back('\n');
    if (streak_length_ > 0) {
        out.append("streak\t").append(day_text(streak_last_)).push_back('\t');
        out.append(std::to_string(streak_length_)).push_back('\n');
    }
    // Both maps are in the same order, so one pass pairs each word with its
    // kept line, or makes the line where none is kept.
    auto line = lines_.begin();
    for (const auto& [word, s] : words_) {
        // Kept lines that sort before the current word belong to no word in the map; dropping them
        // keeps the two walks in step.
        while (line != lines_.end() && line->first < word)
            line = lines_.erase(line);
        if (line == lines_.end() || line->first != word) {
            // The new line goes in just before the one compared, so the step forward below lands
            // on that one again for the next word.
            line = lines_.emplace_hint(line, word, word_line(word, s));
        }
        out.append(line->second);
        ++line;
    }
    return out;
}

// The order of the fields is fixed by parse, which reads them by position: stability is f[2] and
// the grade f[8]. A change here needs the same change there.
std::string WordMemory::word_line(const std::string& word, const WordState& s) {
    std::string out;
    out.append("word\t").append(word).push_back('\t');
    append_number(out, s.card.stability);
    out.push_back('\t');
    append_number(out, s.card.difficulty);
    out.push_back('\t');
    out.append(day_text(s.card.last_review)).push_back('\t');
    out.append(day_text(s.card.due)).push_back('\t');
    out.append(std::to_string(s.card.reps)).push_back('\t');
    out.append(std::to_string(s.card.lapses)).push_back('\t');
    out.append(grade_name(s.last_grade)).push_back('\n');
    return out;
}

std::optional<WordMemory> WordMemory::parse(std::string_view bytes) {
    // lines_ starts empty, so the first to_bytes after loading makes every line anew.
    WordMemory m;
    bool first = true;
    while (!bytes.empty()) {
        std::size_t lf = bytes.find('\n');
        // Every line the game writes ends in LF: a last line without one
        // was cut short.
        if (lf == std::string_view::npos) return std::nullopt;
        std::string_view line = bytes.substr(0, lf);
        bytes.remove_prefix(lf + 1);
        if (first) {
            if (line != HEADER) return std::nullopt;
            first = false;
            continue;
        }
        if (line.starts_with("streak\t")) {
            std::array<std::string_view, 3> f;
            if (!fields(line, f) || !day(f[1], m.streak_last_) || !number(f[2], m.streak_length_) ||
                m.streak_length_ < 1)
                return std::nullopt;
            continue;
        }
        std::array<std::string_view, 9> f;
        if (!fields(line, f) || f[0] != "word" || !plain_word(f[1])) return std::nullopt;
        WordState s;
        auto grade = grade_named(f[8]);
        if (!number(f[2], s.card.stability) || !number(f[3], s.card.difficulty) ||
            !day(f[4], s.card.last_review) || !day(f[5], s.card.due) ||
            !number(f[6], s.card.reps) || !number(f[7], s.card.lapses) || !grade)
            return std::nullopt;
        // Values the scheduler could never have given would feed its
        // formulas nonsense (a zero stability divides by zero).
        if (!(s.card.stability >= 0.001 && s.card.stability <= 36500) ||
            !(s.card.difficulty >= 1 && s.card.difficulty <= 10) || s.card.reps < 1 ||
            s.card.lapses < 0 || s.card.lapses > s.card.reps)
            return std::nullopt;
        s.last_grade = *grade;
        // The file lists its words in order: each goes in at the end.
        const std::size_t before = m.words_.size();
        // The hint only saves time: words out of order still land in their right place, just more
        // slowly. A repeated word adds nothing, which the unchanged size reveals.
        m.words_.emplace_hint(m.words_.end(), std::string(f[1]), s);
        if (m.words_.size() == before) return std::nullopt;  // a word twice
    }
    // Empty input never enters the loop, so it is refused here for want of a header.
    if (first) return std::nullopt;
    return m;
}

}  // namespace game
