#pragma once

#include <string>
#include <string_view>

namespace tools {

// The answer in plain Latin letters, as an English speaker would spell it.
std::string latin_spelling(std::u32string_view answer);

// The clue word that looks like the answer written in Latin letters ("banana"
// for банан), or an empty string. A clue should teach the word, not spell it.
std::string word_spelling_out(std::string_view clue, std::u32string_view answer);

}  // namespace tools
