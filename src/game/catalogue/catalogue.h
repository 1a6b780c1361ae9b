#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/packed_data.h"
#include "game/catalogue/puzzle_definition.h"

namespace game {

// A catalogue file given by its path relative to puzzles/ ("hard/3001.json").
struct CatalogueFile {
    std::string path;
    std::string text;
};

// The puzzles the game can offer. Construction only indexes the files;
// a definition, and its layout, is parsed when it is asked for, so opening
// the game costs nothing per puzzle and opening a puzzle reads its own files
// only. A layout once read is kept: the word book asks for every solved
// puzzle each time it opens.
//
// Not copyable: the index holds views into the texts, and a copy's views
// would still point into the original's. A move keeps them, since the texts
// stay where they are. The built-in catalogue is read in place from the
// program's packed data; files given at run time are JSON.
class Catalogue {
  public:
    // The catalogue built into the program, in its packed form.
    Catalogue();
    explicit Catalogue(PackedData packed);
    // Any other set of files, e.g. a working copy being checked.
    explicit Catalogue(std::vector<CatalogueFile> files);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    Catalogue(Catalogue&&) noexcept = default;
    Catalogue& operator=(Catalogue&&) noexcept = default;

    // One puzzle's packed part, while the whole is yet to come (the page
    // fetches each puzzle as it is first opened): its definitions join
    // those the catalogue has. The bytes must outlive the catalogue.
    void add_part(PackedData part);
    bool has_puzzle(int number) const;

    // Nothing for a number without a (readable) definition.
    std::optional<PuzzleDefinition> get_puzzle_definition(int number) const;

    // Every number that has a definition file, ascending.
    std::vector<int> puzzle_numbers() const;

  private:
    std::optional<PuzzleDefinition> read_files(int number) const;
    std::optional<GridLayout> layout_at(const std::string& path) const;

    void index(std::string path, std::string_view text);

    std::optional<PackedData> packed_;
    std::vector<PackedData> parts_;
    // Texts of files given at run time.
    std::vector<std::string> owned_texts_;
    std::map<std::string, std::string_view> files_;
    std::map<int, std::string> definition_paths_;
    mutable std::map<std::string, GridLayout> read_layouts_;
};

}  // namespace game
