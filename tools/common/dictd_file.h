#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tools {

// A dictd dictionary: its index (headword, offset and length of each entry)
// and its whole text, read once from the dictzip file.
class DictdFile {
  public:
    DictdFile(const std::string& index_path, const std::string& dict_dz_path);

    const std::string& text() const { return text_; }

    // The texts of the entries under a lower-case headword, in index order.
    std::vector<std::string_view> entries(const std::string& headword) const;

    std::size_t headword_count() const { return entries_.size(); }

  private:
    struct Span {
        std::size_t offset;
        std::size_t length;
    };
    std::string text_;
    std::unordered_map<std::string, std::vector<Span>> entries_;  // lower-case headword
};

// dictd's base64 numbers: A-Z a-z 0-9 + / as digits 0 to 63, most significant first.
std::size_t decode_dictd_number(std::string_view digits);

}  // namespace tools
