#include "app/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace app {

namespace {

// Whether the library would copy these bytes as they are: UTF-8 that its
// decoder accepts (no overlong forms, surrogates or code points past
// U+10FFFF), with no control character, quote or backslash to escape.
bool copies_as_is(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    auto tail = [&](std::size_t n, unsigned char lo, unsigned char hi) {
        if (static_cast<std::size_t>(end - p) <= n) return false;
        if (p[1] < lo || p[1] > hi) return false;
        for (std::size_t k = 2; k <= n; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
        }
        p += n + 1;
        return true;
    };
    while (p < end) {
        const unsigned char c = *p;
        bool ok = true;
        if (c < 0x80) {
            ok = c >= 0x20 && c != '"' && c != '\\';
            ++p;
        } else if (c >= 0xC2 && c <= 0xDF) {
            ok = tail(1, 0x80, 0xBF);
        } else if (c == 0xE0) {
            ok = tail(2, 0xA0, 0xBF);
        } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
            ok = tail(2, 0x80, 0xBF);
        } else if (c == 0xED) {
            ok = tail(2, 0x80, 0x9F);
        } else if (c == 0xF0) {
            ok = tail(3, 0x90, 0xBF);
        } else if (c >= 0xF1 && c <= 0xF3) {
            ok = tail(3, 0x80, 0xBF);
        } else if (c == 0xF4) {
            ok = tail(3, 0x80, 0x8F);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    return true;
}

// How many significant digits the shortest decimal that reads back as v has;
// 1 where the library cannot tell (the web build's lacks a float to_chars).
int fewest_digits(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (ec != std::errc{}) return 1;
    std::string_view text(buf, static_cast<std::size_t>(end - buf));
    text = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    const std::size_t last = digits.find_last_not_of('0');
    return static_cast<int>(last - first + 1);
#else
    (void)v;
    return 1;
#endif
}

// The fewest significant digits that read back as the same float, as
// printf rounds them (no fewer than the shortest form can), as a double.
double printed(float v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    // The standard's to_chars with a precision is printf's %.*g, and
    // from_chars rounds as strtof and strtod do, at a fraction of the cost;
    // anything it refuses (a value near the end of the range) goes the slow way.
    char fast[64];
    for (int digits = fewest_digits(v); digits <= 9; ++digits) {
        auto [end, ec] = std::to_chars(fast, fast + sizeof fast, static_cast<double>(v),
                                       std::chars_format::general, digits);
        float back = 0;
        if (ec != std::errc{} || std::from_chars(fast, end, back).ec != std::errc{}) break;
        if (back != v) continue;
        double d = 0;
        if (std::from_chars(fast, end, d).ec != std::errc{}) break;
        return d;
    }
#endif
    char buf[64];
    for (int digits = fewest_digits(v); digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return std::strtod(buf, nullptr);
}

}  // namespace

void JsonWriter::check_key([[maybe_unused]] std::string_view k) {
    assert(!levels_.empty() && !after_key_);
#ifndef NDEBUG
    Level& level = levels_.back();
    assert((level.first || level.last_key < k) && "members out of the library's order");
    level.last_key = k;
#endif
}

JsonWriter& JsonWriter::key(std::string_view k) {
    check_key(k);
    separate();
    string(k);
    out_ += ':';
    after_key_ = true;
    return *this;
}

JsonWriter& JsonWriter::plain_key(std::string_view k) {
    check_key(k);
    assert(copies_as_is(k));
    separate();
    out_.push_back('"');
    out_.append(k.data(), k.size());
    out_.push_back('"');
    out_.push_back(':');
    after_key_ = true;
    return *this;
}

void JsonWriter::open(char c) {
    separate();
    out_ += c;
    levels_.emplace_back();
}

void JsonWriter::close(char c) {
    assert(!levels_.empty() && !after_key_);
    levels_.pop_back();
    out_ += c;
}

void JsonWriter::separate() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (levels_.empty()) return;
    if (!levels_.back().first) out_.push_back(',');
    levels_.back().first = false;
}

void JsonWriter::null() {
    separate();
    out_ += "null";
}

void JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
}

void JsonWriter::integer(long long v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
}

void JsonWriter::integer(unsigned long long v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
}

void JsonWriter::value(double v) {
    separate();
    if (!std::isfinite(v)) {
        out_ += "null";
        return;
    }
    char buf[64];
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, end);
}

void JsonWriter::value(std::string_view s) {
    separate();
    string(s);
}

void JsonWriter::string(std::string_view s) {
    if (copies_as_is(s)) {
        out_.push_back('"');
        out_.append(s.data(), s.size());
        out_.push_back('"');
        return;
    }
    // Escapes and broken bytes, rare in a dump, are the library's own.
    out_ += nlohmann::json(std::string(s))
                .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// whole / 10^places as the library prints that double: the digits of the
// decimal itself, which is the shortest form that reads back as it (checked
// against the library for every such decimal under 1024).
void JsonWriter::decimal(double whole, int places) {
    separate();
    auto w = static_cast<long long>(whole);
    if (w < 0) {
        out_.push_back('-');
        w = -w;
    }
    long long unit = 1;
    for (int k = 0; k < places; ++k)
        unit *= 10;
    integer(w / unit);
    long long fraction = w % unit;
    char digits[3];
    for (int k = places - 1; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    int n = places;
    while (n > 0 && digits[n - 1] == '0')
        --n;
    out_.push_back('.');
    if (n == 0) {
        out_.push_back('0');  // a whole double, as the library prints one
        return;
    }
    out_.append(digits, static_cast<std::size_t>(n));
}

void JsonWriter::number(float v) {
    if (!std::isfinite(v)) return null();
    // Whole floats below 2^24 are exact and print as themselves: most of a
    // dump's numbers, spared the search below.
    if (std::abs(v) < 16777216.0f && v == std::trunc(v)) return value(static_cast<long long>(v));
    // Below 1024 a float's step is under 2^-13, so a decimal of up to three
    // places that reads back as it is the shortest, and the one printf
    // rounds to (a tie half-way between two such decimals never reads back).
    if (std::abs(v) < 1024.0f) {
        double scale = 1;
        for (int places = 1; places <= 3; ++places) {
            scale *= 10;
            const double scaled = static_cast<double>(v) * scale;  // exact
            const double whole = std::round(scaled);
            if (std::abs(scaled - whole) == 0.5) break;
            if (static_cast<float>(whole / scale) == v) return decimal(whole, places);
        }
    }
    double d = printed(v);
    // The range first: a double past long long's is undefined to convert.
    if (std::abs(d) < 1e15 && d == static_cast<double>(static_cast<long long>(d))) {
        return value(static_cast<long long>(d));
    }
    value(d);
}

}  // namespace app
