/*
 * Finds puzzle definitions in a packed whole, in packed parts added later, or in JSON files
 * indexed by path and number. Construction parses no JSON: get_puzzle_definition() reads the whole
 * or, without one, the files, then tries the parts in the order they were added. Whatever the
 * source, it fills in the grid and the blanks settings last. The file index holds views into
 * owned_texts_, so those strings must not move or change.
 */
#include "game/catalogue/catalogue.h"

#include <charconv>
#include <set>
#include <string_view>

#include "game/catalogue/puzzle_base.h"
#include "game/catalogue/puzzle_json.h"

namespace game {
namespace {

constexpr std::string_view kLayoutSuffix = ".layout.json";
constexpr std::string_view kDefinitionSuffix = ".json";

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string_view file_name(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash, so that a file name can be appended directly; a path without a slash
// gives an empty prefix.
std::string_view directory(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

// "easy/1001.json" -> 1001; anything else (layouts, stray files) -> nothing.
std::optional<int> definition_number(std::string_view path) {
    std::string_view name = file_name(path);
    // A layout's name also ends with the definition suffix, so the layout test is needed to keep
    // "1001.layout.json" out.
    if (ends_with(name, kLayoutSuffix) || !ends_with(name, kDefinitionSuffix)) {
        return std::nullopt;
    }
    std::string_view stem = name.substr(0, name.size() - kDefinitionSuffix.size());
    int number = 0;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    // The whole stem must be digits that fit an int: "1001a" stops at the "a", and an empty stem
    // or an overflow sets the error.
    if (error != std::errc() || end != stem.data() + stem.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

Catalogue::Catalogue(PackedData packed) : packed_(std::move(packed)) {}

Catalogue::Catalogue(std::vector<CatalogueFile> files) {
    // All texts are in place before the first view is taken. Indexing while the vector could still
    // reallocate would leave views of moved strings dangling.
    owned_texts_.reserve(files.size());
    for (CatalogueFile& f : files)
        owned_texts_.push_back(std::move(f.text));
    for (std::size_t i = 0; i < files.size(); ++i)
        index(std::move(files[i].path), owned_texts_[i]);
}

void Catalogue::index(std::string path, std::string_view text) {
    // The path is copied here before the next line moves it. If two directories hold the same
    // number, the file indexed later wins.
    if (auto number = definition_number(path)) definition_paths_[*number] = path;
    files_[std::move(path)] = text;
}

std::optional<GridLayout> Catalogue::layout_at(const std::string& path) const {
    if (auto read = read_layouts_.find(path); read != read_layouts_.end()) {
        return read->second;
    }
    auto file = files_.find(path);
    if (file == files_.end()) {
        return std::nullopt;
    }
    auto layout = parse_grid_layout(file->second);
    // Only a layout that parsed is kept; a failed one is parsed again at the next request.
    if (layout) read_layouts_.emplace(path, *layout);
    return layout;
}

std::optional<PuzzleDefinition> Catalogue::read_files(int number) const {
    auto path = definition_paths_.find(number);
    if (path == definition_paths_.end()) {
        return std::nullopt;
    }
    std::string layout_file;
    auto definition = parse_puzzle_definition(files_.at(path->second), &layout_file);
    // The number inside the file must agree with the one in its name, or the puzzle counts as
    // unreadable.
    if (!definition || definition->puzzle_number != number) {
        return std::nullopt;
    }
    if (!layout_file.empty()) {
        // Layout names are plain file names beside their definition.
        if (layout_file.find('/') != std::string::npos) {
            return std::nullopt;
        }
        // For "hard/3001.json" the prefix is "hard/", so the layout is looked up in the same
        // directory.
        definition->grid_layout = layout_at(std::string(directory(path->second)) + layout_file);
        if (!definition->grid_layout) {
            return std::nullopt;
        }
    }
    return definition;
}

void Catalogue::add_part(PackedData part) {
    if (part.valid()) parts_.push_back(std::move(part));
}

// For files this tells only that one is indexed under the number; get_puzzle_definition() can
// still return nothing if it does not parse.
bool Catalogue::has_puzzle(int number) const {
    if (packed_ && packed_->has(number)) return true;
    for (const PackedData& part : parts_)
        if (part.has(number)) return true;
    // Files are read only where there is no packed whole.
    return !packed_ && definition_paths_.count(number) != 0;
}

std::optional<PuzzleDefinition> Catalogue::get_puzzle_definition(int number) const {
    auto definition = packed_ ? packed_->definition(number) : read_files(number);
    // The loop ends at the first definition found, so a part never replaces one from the whole or
    // the files.
    for (auto part = parts_.begin(); !definition && part != parts_.end(); ++part)
        definition = part->definition(number);
    if (!definition) {
        return std::nullopt;
    }
    // Built after the layout has been attached, since the whole definition is passed in. Both
    // blanks settings are on only for a puzzle without a layout.
    definition->grid = board_grid(*definition);
    definition->blanks_first = !definition->grid_layout;
    definition->blanks_option = !definition->grid_layout;
    return definition;
}

std::vector<int> Catalogue::puzzle_numbers() const {
    if (packed_ && parts_.empty()) return packed_->puzzle_numbers();
    // The set merges numbers held by several sources and sorts them: 3, 1 from one and 3, 2 from
    // another give 1, 2, 3.
    std::set<int> numbers;
    if (packed_) {
        for (int number : packed_->puzzle_numbers())
            numbers.insert(number);
    }
    for (const auto& [number, path] : definition_paths_) {
        numbers.insert(number);
    }
    for (const PackedData& part : parts_) {
        for (int number : part.puzzle_numbers())
            numbers.insert(number);
    }
    return {numbers.begin(), numbers.end()};
}

}  // namespace game
