#pragma once

#include <cassert>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// JSON text written as it is produced, the same bytes as the library's own
// compact dump of the same values (members in key order, invalid UTF-8
// replaced), without building the document first: the runner's dump of a
// board is tens of kilobytes, and building, printing and freeing it as a
// tree cost more than the moves it reports.
//
// Members must be given in the order the library keeps them, by their bytes;
// a debug build checks it.
class JsonWriter {
  public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    JsonWriter& key(std::string_view k);
    // A key written in the code: plain ASCII, copied as it is.
    template <std::size_t N>
    JsonWriter& key(const char (&k)[N]) {
        return plain_key(std::string_view(k, N - 1));
    }
    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    void null();
    void value(bool b);
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) void value(T v) {
        separate();
        integer(v);
    }
    void value(double v);
    void value(std::string_view s);
    void value(const std::string& s) { value(std::string_view(s)); }
    void value(const char* s) { value(std::string_view(s)); }
    template <class T>
    void value(const std::vector<T>& list) {
        begin_array();
        for (const auto& v : list)
            value(v);
        end_array();
    }
    // A float as the shortest decimal that reads back as the same float, so
    // that 0.512f shows as 0.512, and a whole one as an integer.
    void number(float v);

    // key(k) then value(v), for the common case.
    template <std::size_t N, class V>
    JsonWriter& field(const char (&k)[N], const V& v) {
        key(k).value(v);
        return *this;
    }
    template <std::size_t N>
    JsonWriter& number_field(const char (&k)[N], float v) {
        key(k).number(v);
        return *this;
    }
    template <std::size_t N>
    JsonWriter& null_field(const char (&k)[N]) {
        key(k).null();
        return *this;
    }

  private:
    struct Level {
        bool first = true;
#ifndef NDEBUG
        std::string last_key;
#endif
    };
    JsonWriter& plain_key(std::string_view k);
    // Debug builds: keys in order, and one key before each member's value.
    void check_key(std::string_view k);
    void open(char c);
    void close(char c);
    // The comma before a value, unless it follows its key.
    void separate();
    void string(std::string_view s);
    void decimal(double whole, int places);
    void integer(long long v);
    void integer(unsigned long long v);
    template <std::integral T>
    void integer(T v) {
        if constexpr (std::is_signed_v<T>) {
            integer(static_cast<long long>(v));
        } else {
            integer(static_cast<unsigned long long>(v));
        }
    }

    std::string& out_;
    std::vector<Level> levels_;
    bool after_key_ = false;
};

}  // namespace app
