#pragma once

#include <span>
#include <string_view>

namespace game {

// A catalogue file as built into the program. path is relative to puzzles/,
// e.g. "easy/1002.layout.json".
struct EmbeddedFile {
    std::string_view path;
    std::string_view text;
};

// Generated at build time from the files under puzzles/.
std::span<const EmbeddedFile> embedded_puzzle_files();
// The word lists the puzzles were made from, with the learner forms:
// "words/easy.tsv", "words/normal.tsv", "words/hard.tsv", "words/forms.tsv".
std::span<const EmbeddedFile> embedded_word_lists();

}  // namespace game
