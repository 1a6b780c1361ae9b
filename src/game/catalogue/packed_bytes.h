#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The few primitives of the packed built-in data: unsigned numbers as
// base-128 varints, signed ones zigzagged into them, texts as a length and
// their bytes.
class ByteWriter {
  public:
    void number(std::uint64_t n) {
        while (n >= 0x80) {
            bytes_ += static_cast<char>((n & 0x7f) | 0x80);
            n >>= 7;
        }
        bytes_ += static_cast<char>(n);
    }
    void signed_number(std::int64_t n) {
        number((static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63));
    }
    void text(std::string_view s) {
        number(s.size());
        bytes_ += s;
    }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads what ByteWriter wrote. Reading past the end, or a number too long,
// sets failed() and gives zeros and empty texts from then on, so a reader
// checks once at the end instead of at every field.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes, std::size_t at = 0) : bytes_(bytes), at_(at) {
        if (at_ > bytes_.size()) fail();
    }
    std::uint64_t number() {
        std::uint64_t n = 0;
        for (int shift = 0; !failed_ && shift < 64; shift += 7) {
            if (at_ >= bytes_.size()) break;
            auto b = static_cast<unsigned char>(bytes_[at_++]);
            n |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (b < 0x80) return n;
        }
        fail();
        return 0;
    }
    std::int64_t signed_number() {
        std::uint64_t n = number();
        return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
    }
    int small() { return static_cast<int>(signed_number()); }
    std::string_view text() {
        std::uint64_t n = number();
        if (failed_ || n > bytes_.size() - at_) {
            fail();
            return {};
        }
        std::string_view s = bytes_.substr(at_, n);
        at_ += n;
        return s;
    }
    // A count of items that each take at least one byte: more than the bytes
    // left is a broken file, not a reason to reserve gigabytes.
    std::size_t count() {
        std::uint64_t n = number();
        if (n > bytes_.size() - at_) {
            fail();
            return 0;
        }
        return static_cast<std::size_t>(n);
    }
    std::size_t at() const { return at_; }
    bool failed() const { return failed_; }
    bool at_end() const { return at_ == bytes_.size(); }

  private:
    void fail() {
        failed_ = true;
        at_ = bytes_.size();
    }
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace game
