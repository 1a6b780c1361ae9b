#include "app/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string written(float v) {
    std::string out;
    app::JsonWriter(out).number(v);
    return out;
}

std::string written(std::string_view s) {
    std::string out;
    app::JsonWriter(out).value(s);
    return out;
}

// The dump promises the library's own bytes; what a float reads as is the
// shortest decimal that reads back as it.
TEST(JsonWriter, FloatsAsTheShortestDecimalThatReadsBack) {
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {3.0f, "3"},
        {-12.0f, "-12"},
        {0.512f, "0.512"},
        {0.1f, "0.1"},
        {-0.25f, "-0.25"},
        {0.001f, "0.001"},
        {1023.875f, "1023.875"},
        {1024.5f, "1024.5"},
        {1.0f / 3.0f, "0.33333334"},
        {123456.78f, "123456.78"},
        {16777216.0f, "16777216"},
        {1e20f, "1e+20"},
        {1e-5f, "1e-05"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(written(c.v), c.text) << c.v;
}

// Quotes, backslashes, control characters and broken UTF-8 are the
// library's escapes and replacements; everything else is copied.
TEST(JsonWriter, StringsAsTheLibraryWritesThem) {
    const std::string cases[] = {
        "",
        "plain",
        "ёлка́",
        "a\"b\\c",
        std::string("tab\tnew\nnul\0end", 16),
        "\x7f",
        "cut \xd0",
        "\xc0\xaf overlong",
        "\xed\xa0\x80 surrogate",
        "\xf4\x90\x80\x80 past U+10FFFF",
        "\xf0\x9f\x99\x82 four bytes",
    };
    for (const std::string& s : cases) {
        EXPECT_EQ(written(s),
                  nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            << s;
    }
}

// Members given in the library's order, commas and nesting: the text reads
// back and is written again byte for byte.
TEST(JsonWriter, ADocumentIsTheLibrarysCompactDump) {
    std::string text;
    app::JsonWriter j(text);
    j.begin_object();
    j.field("a", true).null_field("a_b").field("ab", std::vector<int>{1, 2, 3});
    j.key("empty").begin_object();
    j.end_object();
    j.key("list").begin_array();
    j.begin_object();
    j.number_field("x", 0.5f).field("y", std::string("я"));
    j.end_object();
    j.begin_array();
    j.end_array();
    j.value(std::size_t{18446744073709551615u});
    j.value(-7);
    j.end_array();
    j.key(std::string_view("name\t2")).value(2.5);
    j.end_object();
    EXPECT_EQ(text, nlohmann::json::parse(text).dump());
    EXPECT_EQ(text, R"({"a":true,"a_b":null,"ab":[1,2,3],"empty":{},"list":[{"x":0.5,"y":"я"},[],)"
                    R"(18446744073709551615,-7],"name\t2":2.5})");
}

}  // namespace
