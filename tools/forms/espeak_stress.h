#pragma once

#include <optional>
#include <string_view>

namespace tools {

// Where espeak-ng's Russian voice puts the stress of a word. The library keeps
// one state per process, so have at most one of these alive at a time.
class EspeakStress {
  public:
    EspeakStress();  // throws if the library or its Russian voice is missing
    ~EspeakStress();
    EspeakStress(const EspeakStress&) = delete;
    EspeakStress& operator=(const EspeakStress&) = delete;

    // The stressed vowel's number (from 0), or nothing when the phonemes
    // cannot be matched to the word's vowels one for one.
    std::optional<int> stressed_vowel(std::u32string_view word) const;
};

// The same, from espeak's phoneme text with '|' between phonemes
// ("m|V|l|V|k|'o"), for a word of vowel_count vowels.
std::optional<int> stressed_vowel_in_phonemes(std::string_view phonemes, int vowel_count);

}  // namespace tools
