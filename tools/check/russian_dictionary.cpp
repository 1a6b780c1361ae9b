/*
 * Judges how an answer stands in the Hunspell dictionary. The constructor loads it and throws if a
 * common word is not found. judge tries the answer as written, then with capitals, and stops at
 * the first form accepted.
 */
#include "tools/check/russian_dictionary.h"

#include <hunspell.hxx>

#include <algorithm>
#include <stdexcept>

#include "tools/check/utf8.h"

namespace tools {
namespace {

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

RussianDictionary::RussianDictionary(const std::string& aff_path, const std::string& dic_path)
    : hunspell_(std::make_unique<Hunspell>(aff_path.c_str(), dic_path.c_str())) {
    // Hunspell quietly yields an empty dictionary for a missing file; a checker
    // that then rejects every word would hide the real cause.
    if (!hunspell_->spell(std::string("мама"))) {
        throw std::runtime_error("cannot load the Russian dictionary from " + dic_path);
    }
}

// Defined here because unique_ptr needs the complete Hunspell type to delete it, and the header
// only declares that class.
RussianDictionary::~RussianDictionary() = default;

SpellingVerdict RussianDictionary::judge(const std::string& answer) const {
    SpellingVerdict verdict;
    if (hunspell_->spell(answer)) {
        verdict.stems = hunspell_->stem(answer);
        verdict.accepted_form = answer;
        // An accepted word that is not among its own stems counts as a form of another headword.
        verdict.spelling =
            contains(verdict.stems, answer) ? Spelling::Lemma : Spelling::InflectedForm;
        return verdict;
    }
    std::u32string letters = decode_utf8(answer);
    // Capitalised comes first, then all capitals. If neither is accepted, the verdict stays
    // Unknown with no stems.
    for (const std::u32string& form : {capitalised(letters), upper_cased(letters)}) {
        std::string text = encode_utf8(form);
        if (hunspell_->spell(text)) {
            verdict.spelling = Spelling::CapitalisedOnly;
            verdict.stems = hunspell_->stem(text);
            verdict.accepted_form = text;
            return verdict;
        }
    }
    return verdict;
}

}  // namespace tools
