#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace speech {

// The vowel a learner's form stresses: which vowel letter of the word
// (counted from 0) and the vowel sound it takes. Nothing for a form with no
// mark and no ё, whose stress the voice finds by itself.
struct MarkedStress {
    int vowel = 0;
    std::string sound;  // the voice's symbol for the full vowel
};
std::optional<MarkedStress> marked_stress(std::string_view form);

// How many vowel letters a word has.
int vowel_letters(std::string_view word);

// The voice's phonemes of a word (eSpeak's own spelling, "zam'ok") with the
// stress moved onto vowel `stress.vowel`; nothing when the voice stresses it
// there already, or when its vowels cannot be matched to the word's letters
// (`letters` of them), in which case the word is best read as written.
std::optional<std::string> restressed(std::string_view phonemes, const MarkedStress& stress,
                                      int letters);

}  // namespace speech
