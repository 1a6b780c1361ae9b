#pragma once

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace tools {

enum class Spelling {
    Lemma,            // known, and its own dictionary form
    InflectedForm,    // known, but only as a form of another headword
    CapitalisedOnly,  // known only as a proper name or abbreviation
    Unknown,
};

struct SpellingVerdict {
    Spelling spelling = Spelling::Unknown;
    std::vector<std::string> stems;  // the headwords hunspell gives, for the report
    std::string accepted_form;       // the form hunspell accepted
};

// Hunspell's Russian dictionary, loaded once (it takes a fraction of a second).
class RussianDictionary {
  public:
    RussianDictionary(const std::string& aff_path, const std::string& dic_path);
    ~RussianDictionary();
    RussianDictionary(const RussianDictionary&) = delete;
    RussianDictionary& operator=(const RussianDictionary&) = delete;

    static std::string default_aff_path() { return "/usr/share/hunspell/ru_RU.aff"; }
    static std::string default_dic_path() { return "/usr/share/hunspell/ru_RU.dic"; }

    SpellingVerdict judge(const std::string& answer) const;

  private:
    std::unique_ptr<Hunspell> hunspell_;
};

}  // namespace tools
