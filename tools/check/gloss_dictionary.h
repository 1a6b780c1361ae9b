#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/common/dictd_file.h"

namespace tools {

// The English-Russian dictionary of the dictd "mueller7" files, used to see
// whether a clue's English really translates to its answer.
class GlossDictionary {
  public:
    GlossDictionary(const std::string& index_path, const std::string& dict_dz_path);

    static std::string default_index_path() { return "/usr/share/dictd/mueller7.index"; }
    static std::string default_dict_path() { return "/usr/share/dictd/mueller7.dict.dz"; }

    // The English headword of the clue under which the answer appears as a
    // translation, or an empty string if none does.
    std::string confirming_headword(std::string_view clue, std::string_view answer) const;

    std::size_t headword_count() const { return file_.headword_count(); }

  private:
    bool entry_mentions(const std::string& headword, const std::u32string& answer) const;

    DictdFile file_;
};

// The English words a clue may be looked up under, most likely first:
// "to read" -> read; "red (colour)" -> red; "cook, chef" -> cook, chef.
std::vector<std::string> clue_headwords(std::string_view clue);

}  // namespace tools
