/*
 * Gets a word's phonemes from the espeak-ng library and works out which vowel is stressed. The
 * constructor starts the library and picks the Russian voice, and the destructor shuts it down, so
 * the object must live as long as it is asked. Reading the phoneme text is a free function that
 * uses no library state.
 */
#include "tools/forms/espeak_stress.h"

#include <espeak-ng/speak_lib.h>

#include <stdexcept>
#include <string>

#include "tools/check/utf8.h"
#include "tools/forms/learner_form.h"

namespace tools {

EspeakStress::EspeakStress() {
    if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) < 0) {
        throw std::runtime_error("espeak-ng cannot start");
    }
    if (espeak_SetVoiceByName("ru") != EE_OK) {
        // A constructor that throws gets no destructor call, so the library is shut down by hand.
        espeak_Terminate();
        throw std::runtime_error("espeak-ng has no Russian voice");
    }
}

EspeakStress::~EspeakStress() {
    espeak_Terminate();
}

// In "m|V|l|V|k|'o" the vowels V, V and o get numbers 0, 1 and 2, and the mark before o makes the
// result 2.
std::optional<int> stressed_vowel_in_phonemes(std::string_view phonemes, int vowel_count) {
    int vowel = 0;
    std::optional<int> stressed;
    std::size_t i = 0;
    while (i <= phonemes.size()) {
        std::size_t end = phonemes.find_first_of("| ", i);
        if (end == std::string_view::npos) {
            end = phonemes.size();
        }
        std::string_view token = phonemes.substr(i, end - i);
        i = end + 1;
        bool primary = !token.empty() && token.front() == '\'';
        while (!token.empty() && (token.front() == '\'' || token.front() == ',')) {
            token.remove_prefix(1);
        }
        // A vowel after й-like j is one phoneme ("ja", "'ju"). "@-" is a glide
        // espeak slips between two consonants ("k|@-|r") and "I^" a soft sign's
        // off-glide ("r|I^"): neither is a vowel of the word.
        if (token.size() > 1 && token.front() == 'j') {
            token.remove_prefix(1);
        }
        if (token.empty() || token == "@-" || token.back() == '^' ||
            std::string_view("aAeEiIoOuUyYV@830&").find(token.front()) == std::string_view::npos) {
            continue;
        }
        if (primary) {
            // Two primary stresses leave no single answer.
            if (stressed) {
                return std::nullopt;
            }
            stressed = vowel;
        }
        ++vowel;
    }
    // If the counts differ, the numbers cannot be carried over to the word's letters, so even a
    // clear stress is discarded.
    if (vowel != vowel_count) {
        return std::nullopt;
    }
    return stressed;
}

std::optional<int> EspeakStress::stressed_vowel(std::u32string_view word) const {
    std::string text = encode_utf8(word);
    std::string phonemes;
    const void* next = text.c_str();
    // Each call handles one part of the text and moves next on, to null at the end. Parts are
    // joined with a space, which the parser treats as a separator like '|'.
    while (next != nullptr) {
        const char* part = espeak_TextToPhonemes(&next, espeakCHARS_UTF8, '|' << 8);
        if (part == nullptr) {
            break;
        }
        if (!phonemes.empty()) {
            phonemes += ' ';
        }
        phonemes += part;
    }
    return stressed_vowel_in_phonemes(phonemes, vowel_count(word));
}

}  // namespace tools
