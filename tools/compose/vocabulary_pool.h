#pragma once

#include <string>
#include <utility>
#include <vector>

#include "compose/pool.h"
#include "tools/compose/compose_options.h"
#include "tools/compose/word_list.h"

namespace tools {

// The words a puzzle may draw on, as the composer sees them (pool) and as
// the lists give them (entries, parallel: entries[i] is pool word i).
struct VocabularyPool {
    std::vector<compose::PoolWord> pool;
    std::vector<WordEntry> entries;
};

// The words of the lists that the options allow: the puzzle's theme first
// (and the fill themes, or every theme, after it), within its level and
// band, none that another puzzle holds or a list excludes, only those of a
// pinned pool when there is one, each answer once.
VocabularyPool vocabulary_pool(const ComposeOptions& options, const std::string& theme);

// The pool's answers, one a line, for --pool; false if it cannot be written.
bool write_pool_file(const std::string& path, int number, const std::vector<WordEntry>& entries);

// The letter cells (from 0) of the puzzle's layout as it is in that
// puzzles folder, for --keep-shape; empty when it has none.
std::vector<std::pair<int, int>> layout_cells(const std::string& puzzles_dir, int number);

}  // namespace tools
