#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/words/learner_word.h"

namespace game {

// A word of the lists the puzzles were made from: its learner data and its
// CEFR band (0 for A1 up to 4 for C1).
struct LexiconWord {
    LearnerWord learner;
    int band = 0;
};

// Every word of the word lists, by answer, with its gloss, learner form,
// note and band. Read from the lists built into the program.
class Lexicon {
  public:
    // From the lists built into the program (their packed form).
    static Lexicon built_in();
    // From words already read; a repeated answer after its first is passed over.
    static Lexicon from_words(std::vector<LexiconWord> words);
    // From list texts (answer, clue, level, theme, cefr) and the forms text
    // (answer, form, note); a line that does not fit is passed over.
    static Lexicon from_texts(const std::vector<std::string_view>& lists, std::string_view forms);

    const LexiconWord* find(std::string_view answer) const;
    // Every word in list order, A1 to C1 alike.
    const std::vector<LexiconWord>& words() const { return words_; }
    std::size_t size() const { return words_.size(); }

  private:
    std::vector<LexiconWord> words_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// The lexicon read at its first use and kept for the run: most runs never
// need it, and it costs a few milliseconds to read.
class LexiconSource {
  public:
    const Lexicon& get();
    // Packed data to read it from instead of the built-in lists (the bytes
    // must outlive the source); a lexicon read before is dropped.
    void use(std::string_view packed) {
        packed_ = packed;
        lexicon_.reset();
    }

  private:
    std::optional<std::string_view> packed_;
    std::optional<Lexicon> lexicon_;
};

// "A1" → 0 ... "C1" → 4, "C2" → 5; nothing for anything else.
std::optional<int> cefr_band(std::string_view level);

}  // namespace game
