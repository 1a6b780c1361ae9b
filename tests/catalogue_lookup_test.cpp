// The catalogue as the game sees it: which numbers have puzzles, and that
// each one comes back with the zoom and position the screen layout expects.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <type_traits>

#include "game/catalogue/catalogue.h"

namespace {

// Looks puzzles up by number, both in the built-in catalogue and in catalogues made from file
// texts held in memory. kBands states the zoom and position expected for each inclusive range of
// numbers, and one test walks it from end to end. The move test reads shipped files through
// read_shipped and compares the results with the built-in catalogue. The fault cases use small
// handwritten texts, and there a lookup must come back empty.
struct Band {
    int first;
    int last;
    int zoom_steps;
    game::GridPoint position;
};

// The catalogue table, written out independently of the checker's copy.
const Band kBands[] = {
    {1001, 1003, 1, {64, 136}}, {1004, 1006, 0, {76, 136}},  {1007, 1009, 0, {48, 96}},
    {1010, 1012, 0, {16, 64}},  {1013, 1015, -1, {40, 96}},  {1016, 1018, -2, {64, 112}},
    {1019, 1021, -2, {48, 96}}, {1022, 1024, -2, {24, 96}},  {1025, 1030, -3, {58, 128}},
    {2001, 2006, 0, {48, 96}},  {2007, 2012, -1, {40, 96}},  {2013, 2018, -2, {64, 112}},
    {2019, 2024, -2, {48, 96}}, {2025, 2030, -2, {24, 96}},  {3001, 3006, 0, {48, 96}},
    {3007, 3012, -1, {40, 96}}, {3013, 3018, -2, {64, 112}}, {3019, 3024, -2, {48, 96}},
    {3025, 3030, -2, {24, 96}},
};

// The folder must end with its slash, as in "easy/" + "1002" + ".json". A file that cannot be
// opened gives an empty string and no error here, so it shows up later as a failed lookup.
std::string read_shipped(const std::string& folder, int number, const char* suffix) {
    std::ifstream in(std::string(CROSSWORD_SOURCE_DIR) + "/puzzles/" + folder +
                     std::to_string(number) + suffix);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CatalogueLookup, NumbersWithoutAPuzzleGiveNothing) {
    game::Catalogue catalogue;
    // 1000 and 1031, and 2000 and 2031, lie just outside their runs of thirty, and 3031 just past
    // the last one, so an off-by-one at those ends would show.
    for (int number : {0, -1, 1000, 1031, 2000, 2031, 2099, 3031, 9099}) {
        EXPECT_FALSE(catalogue.get_puzzle_definition(number)) << number;
    }
}

TEST(CatalogueLookup, EveryPuzzleMatchesTheTableAndItsKind) {
    game::Catalogue catalogue;
    int count = 0;
    for (const Band& band : kBands) {
        // The last number belongs to the band, hence <=.
        for (int n = band.first; n <= band.last; ++n) {
            auto d = catalogue.get_puzzle_definition(n);
            // Must be fatal, since the lines below dereference d.
            ASSERT_TRUE(d) << n;
            ++count;
            EXPECT_EQ(d->puzzle_number, n);
            EXPECT_EQ(d->zoom_steps, band.zoom_steps) << n;
            EXPECT_EQ(d->grid_position, band.position) << n;
            EXPECT_FALSE(d->theme.empty()) << n;
            // Each puzzle has exactly one source for its grid: 1002 to 1012 a prebuilt layout
            // (11), 1001 a list of blanks (1), and the other 78 an auto-fill size. The prebuilt
            // range does not follow the zoom bands, so it is tested by number.
            bool prebuilt = n >= 1002 && n <= 1012;
            EXPECT_EQ(d->grid_layout.has_value(), prebuilt) << n;
            EXPECT_EQ(d->blanks.has_value(), n == 1001) << n;
            EXPECT_EQ(d->auto_fill_size.has_value(), !prebuilt && n != 1001) << n;
            if (prebuilt) {
                EXPECT_FALSE(d->grid_layout->squares.empty()) << n;
                EXPECT_TRUE(d->accross_words.empty() && d->down_words.empty()) << n;
            }
        }
    }
    EXPECT_EQ(count, 90);
    // The loop only proves that the numbers in the table exist; this total fails if the catalogue
    // also lists one outside it.
    EXPECT_EQ(catalogue.puzzle_numbers().size(), 90u);
}

// A catalogue of files read at run time holds views into their texts; one
// moved out of a scope that then ends must still read them, and give the
// layouts it kept as read (AddressSanitizer catches a view into freed memory). Copies, which would
// share the views, are refused at compile time.
static_assert(!std::is_copy_constructible_v<game::Catalogue>);
static_assert(!std::is_copy_assignable_v<game::Catalogue>);

TEST(CatalogueLookup, AMovedCatalogueStillReadsItsFiles) {
    game::Catalogue builtin;
    std::vector<game::CatalogueFile> files;
    // One puzzle of each kind: 1002 takes its grid from a separate layout file, 2030 from its own
    // word lists.
    for (int n : {1002, 2030}) {
        std::string folder = n < 2000 ? "easy/" : "normal/";
        files.push_back({folder + std::to_string(n) + ".json", read_shipped(folder, n, ".json")});
    }
    // The layout has to be in the catalogue under the same folder as its definition, or 1002 would
    // give nothing.
    files.push_back({"easy/1002.layout.json", read_shipped("easy/", 1002, ".layout.json")});
    std::optional<game::Catalogue> moved;
    {
        game::Catalogue original(std::move(files));
        ASSERT_TRUE(original.get_puzzle_definition(1002));  // its layout now kept
        // original is destroyed at the closing brace, so from then on a view that still pointed
        // into it would dangle.
        moved.emplace(std::move(original));
    }
    // This initialises a new object, so it is a second move construction, this time out of the
    // optional.
    game::Catalogue assigned = std::move(*moved);
    // Destroys the moved-from catalogue too, leaving assigned as the only holder of the texts
    // before they are read.
    moved.reset();
    for (int n : {1002, 2030}) {
        auto d = assigned.get_puzzle_definition(n);
        ASSERT_TRUE(d) << n;
        // Compares the whole definition, so a stale view in one of its fields shows as a
        // difference even if the lookup succeeds.
        EXPECT_EQ(*d, *builtin.get_puzzle_definition(n)) << n;
    }
}

TEST(CatalogueLookup, Puzzle1001IsTheFiveByFiveLatticeWithFourBlanks) {
    auto d = game::Catalogue().get_puzzle_definition(1001);
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->blanks);
    // Vector equality also checks the order: row by row, with cells counted from 1.
    std::vector<game::GridPoint> lattice = {{2, 2}, {4, 2}, {2, 4}, {4, 4}};
    EXPECT_EQ(*d->blanks, lattice);
    EXPECT_EQ(d->accross_words.size(), 3u);
    EXPECT_EQ(d->down_words.size(), 3u);
}

// Changes only the first "2001" in its own copy of the text. The text must contain it: otherwise
// find gives npos and replace throws std::out_of_range.
std::string renumbered(std::string text, const std::string& number) {
    return text.replace(text.find("2001"), 4, number);
}

// A definition that cannot be read must give nothing rather than a half-built
// puzzle or a crash; the shipped files are checked elsewhere.
TEST(CatalogueLookup, UnreadableDefinitionsGiveNothing) {
    const std::string good_words =
        R"({"puzzle_number": 2001, "theme": "T", "accross_words": [["да", 1, 1]],
            "down_words": [], "auto_fill_size": [7, 7], "accross_clue_list": ["yes"],
            "down_clue_list": [], "zoom_steps": 0, "grid_position": [48, 96]})";
    struct Case {
        const char* name;
        std::vector<game::CatalogueFile> files;
    };
    // An easy case lists its definition first, since the loop below picks the number from the
    // first path. In the case of the layout outside its folder, the target file is really
    // supplied, so the lookup fails for the path and not for a missing file. In the case with both
    // blanks and auto fill, the blanks list is empty, yet its presence alone is enough to refuse
    // the definition.
    const Case cases[] = {
        {"not json", {{"normal/2001.json", "{\"puzzle_number\": 2001,"}}},
        {"not an object", {{"normal/2001.json", "[2001]"}}},
        {"wrong type", {{"normal/2001.json", R"({"puzzle_number": "2001"})"}}},
        {"number differs from the file", {{"normal/2001.json", renumbered(good_words, "2002")}}},
        {"word without position",
         {{"normal/2001.json",
           R"({"puzzle_number": 2001, "theme": "T", "accross_words": [["да"]],
               "down_words": [], "auto_fill_size": [7, 7], "accross_clue_list": ["yes"],
               "down_clue_list": [], "zoom_steps": 0, "grid_position": [48, 96]})"}}},
        {"both blanks and auto fill",
         {{"normal/2001.json",
           R"({"puzzle_number": 2001, "theme": "T", "accross_words": [], "down_words": [],
               "auto_fill_size": [7, 7], "blanks": [], "accross_clue_list": [],
               "down_clue_list": [], "zoom_steps": 0, "grid_position": [48, 96]})"}}},
        {"missing layout",
         {{"easy/1002.json",
           R"({"puzzle_number": 1002, "theme": "T", "grid_layout": "1002.layout.json",
               "accross_clue_list": [], "down_clue_list": [], "zoom_steps": 1,
               "grid_position": [64, 136]})"}}},
        {"layout outside its folder",
         {{"easy/1002.json",
           R"({"puzzle_number": 1002, "theme": "T", "grid_layout": "../normal/x.layout.json",
               "accross_clue_list": [], "down_clue_list": [], "zoom_steps": 1,
               "grid_position": [64, 136]})"},
          {"normal/x.layout.json", R"({"children": [{"kind": "blanks", "positions": []}]})"}}},
        {"layout whose last child is a square",
         {{"easy/1002.json",
           R"({"puzzle_number": 1002, "theme": "T", "grid_layout": "1002.layout.json",
               "accross_clue_list": [], "down_clue_list": [], "zoom_steps": 1,
               "grid_position": [64, 136]})"},
          {"easy/1002.layout.json",
           R"({"children": [{"kind": "square", "position": [32, 32], "label_text": "д"}]})"}}},
    };
    // The well-formed one reads, so the failures above are the faults, not the harness.
    ASSERT_TRUE(game::Catalogue({{"normal/2001.json", good_words}}).get_puzzle_definition(2001));
    for (const Case& c : cases) {
        // Building the catalogue from a bad text must not throw; the fault may only show as an
        // empty lookup. cases is const, so each catalogue gets a copy of the files.
        game::Catalogue catalogue(c.files);
        int number = c.files.front().path.starts_with("easy") ? 1002 : 2001;
        EXPECT_FALSE(catalogue.get_puzzle_definition(number)) << c.name;
    }
}

}  // namespace
