#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/common/dictd_file.h"

namespace tools {

// One way the dictionary writes a word: its spelling (lower case, ё where it
// is written) and its stressed vowel, counted over the whole text.
struct AccentVariant {
    std::u32string spelling;
    int stressed_vowel = 0;  // from 0
    int count = 0;
    friend bool operator==(const AccentVariant& a, const AccentVariant& b) {
        return a.spelling == b.spelling && a.stressed_vowel == b.stressed_vowel;
    }
};

// The stressed Russian of the dictd "mueller7accent" files, where the stressed
// vowel of each Russian word is written in upper case ("рЯдом").
class AccentDictionary {
  public:
    AccentDictionary(const std::string& index_path, const std::string& dict_dz_path);

    static std::string default_index_path() { return "/usr/share/dictd/mueller7accent.index"; }
    static std::string default_dict_path() { return "/usr/share/dictd/mueller7accent.dict.dz"; }

    // Every stressed writing of the word (compared with ё folded to е), the
    // commonest first.
    std::vector<AccentVariant> variants(std::u32string_view word) const;

    // Only those in the entries of the clue's English headwords: the gloss
    // tells homographs apart (castle: зАмок, lock: замОк).
    std::vector<AccentVariant> variants_for_clue(std::u32string_view word,
                                                 std::string_view clue) const;

  private:
    DictdFile file_;
    std::unordered_map<std::u32string, std::vector<AccentVariant>> words_;  // folded word
};

// The stressed writing of one word of the dictionary's text, if its case
// says where the stress is; all-capital words and unmarked polysyllables say nothing.
bool read_accented_word(std::u32string_view token, AccentVariant& out);

}  // namespace tools
