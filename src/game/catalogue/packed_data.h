#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "game/words/lexicon.h"

namespace game {

// The catalogue and the word lists in the compact form that the program
// carries built in: made at build time from puzzles/ (tools/pack_data.cpp),
// so that the game holds neither their JSON and TSV texts nor has to parse
// them. A puzzle's clue, form and note are a reference to the word list's
// entry wherever they are the same, and a form is its answer with the
// places of its stress marks and ё.
//
// pack_data fails (nullopt, with the reason) on anything the form cannot
// give back exactly, so a new kind of content stops the build rather than
// reach the player changed.
std::optional<std::string> pack_data(const std::vector<PuzzleDefinition>& definitions,
                                     const std::vector<LexiconWord>& words, std::string& error);

// Reads the packed form in place. Construction only indexes it; a
// definition is read when it is asked for. Not valid() for bytes that are
// not a whole packed file.
class PackedData {
  public:
    explicit PackedData(std::string_view bytes);

    bool valid() const { return valid_; }
    std::vector<int> puzzle_numbers() const;
    bool has(int number) const { return valid_ && definition_at_.count(number) != 0; }
    // The definition as its files give it, the prebuilt layout filled in;
    // nothing for a number it does not hold.
    std::optional<PuzzleDefinition> definition(int number) const;
    std::vector<LexiconWord> words() const;

  private:
    std::optional<LexiconWord> word(std::size_t index) const;
    void index_words() const;

    std::string_view bytes_;
    bool valid_ = false;
    // Where the word list starts (its length first), and, once a word is
    // asked for, where each entry of each of its columns starts, a column
    // after another.
    std::size_t words_begin_ = 0;
    mutable bool words_indexed_ = false;
    mutable std::size_t word_count_ = 0;
    mutable std::vector<std::uint32_t> word_at_;
    std::map<int, std::uint32_t> definition_at_;
};

}  // namespace game
