// The packed form the program carries built in gives back what the JSON
// and TSV files under puzzles/ say, and a broken one gives nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/catalogue/built_in_data.h"
#include "game/catalogue/catalogue.h"
#include "game/catalogue/packed_data.h"
#include "game/words/lexicon.h"

namespace {

// Checks that puzzles and words survive being packed into bytes and read back, and that damaged
// bytes read as nothing. The shipped files are read into a Catalogue and a Lexicon and compared
// with the data built into the program, while Fixture supplies hand-made cases that go through
// pack_data and PackedData. pack_data reports failure by an empty result and a message in error;
// PackedData takes whatever bytes it is given and tells through valid whether they could be read.
const std::string kPuzzles = std::string(CROSSWORD_SOURCE_DIR) + "/puzzles";

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
// empty string.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

game::Catalogue shipped_files() {
    std::vector<game::CatalogueFile> files;
    for (const char* folder : {"easy", "normal", "hard"}) {
        // Directory order is unspecified, so comparing the number lists later relies on the
        // catalogue putting its numbers in an order of its own.
        for (const auto& e : std::filesystem::directory_iterator(kPuzzles + "/" + folder)) {
            if (e.path().extension() != ".json") continue;
            files.push_back(
                {std::string(folder) + "/" + e.path().filename().string(), read(e.path())});
        }
    }
    return game::Catalogue(std::move(files));
}

game::Lexicon shipped_lists() {
    const std::string easy = read(kPuzzles + "/words/easy.tsv");
    const std::string normal = read(kPuzzles + "/words/normal.tsv");
    const std::string hard = read(kPuzzles + "/words/hard.tsv");
    return game::Lexicon::from_texts({easy, normal, hard}, read(kPuzzles + "/words/forms.tsv"));
}

void expect_same_words(const std::vector<game::LexiconWord>& a,
                       const std::vector<game::LexiconWord>& b) {
    // This ASSERT leaves only the helper, not the calling test, but it keeps the loop from
    // indexing past the shorter list. Words are compared by position, so their order must match
    // too.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].learner, b[i].learner) << a[i].learner.word;
        EXPECT_EQ(a[i].band, b[i].band) << a[i].learner.word;
    }
}

TEST(PackedData, BuiltInEqualsTheShippedFiles) {
    const game::Catalogue files = shipped_files();
    const game::Catalogue built_in;
    // The count comes first, because two empty or equally short catalogues would otherwise compare
    // as equal.
    ASSERT_EQ(files.puzzle_numbers().size(), 90u);
    EXPECT_EQ(built_in.puzzle_numbers(), files.puzzle_numbers());
    for (int number : files.puzzle_numbers()) {
        auto from_files = files.get_puzzle_definition(number);
        // Two empty results would also be equal, so the file's side must hold a definition before
        // the comparison means anything.
        ASSERT_TRUE(from_files) << number;
        EXPECT_EQ(built_in.get_puzzle_definition(number), from_files) << number;
    }
    const game::Lexicon lists = shipped_lists();
    EXPECT_GT(lists.size(), 3000u);
    expect_same_words(game::Lexicon::built_in().words(), lists.words());
}

// The arguments run word, gloss, form, note. All four are strings, so a swapped pair would compile
// and quietly change the case.
game::LexiconWord word(std::string w, std::string gloss, std::string form, std::string note,
                       int band) {
    game::LexiconWord x;
    x.learner.word = std::move(w);
    x.learner.gloss = std::move(gloss);
    x.learner.form = std::move(form);
    x.learner.note = std::move(note);
    x.band = band;
    return x;
}

// What the shipped files happen not to hold: forms that are more than marks
// on their word, slots that differ from the word list, no learner lists at
// all, explicit blanks and a layout whose numbers are negative.
struct Fixture {
    // \xcc\x81 is the UTF-8 form of the combining stress mark, written as bytes where the mark has
    // no letter before it. "да́-да́" without its marks is "да-да", so it cannot be rebuilt from
    // "да" by adding marks.
    std::vector<game::LexiconWord> words = {
        word("ёж", "hedgehog", "ёж", "m.", 0),  // ё at the start
        word("мама", "mum", "ма́ма", "f.", 0),   // a mark
        word("еще", "more", "ещё", "", 1),      // ё, no mark
        word("да", "yes", "да́-да́", "", 0),      // not the word with marks
        word("сказать", "to say", "сказа́ть", "pf.", 2),
        word("ой", "oh", "\xcc\x81ой", "", 0),  // a mark before any letter
    };
    std::vector<game::PuzzleDefinition> definitions;

    Fixture() {
        game::PuzzleDefinition lists;
        lists.puzzle_number = 1001;
        lists.theme = "Everyday words";
        lists.accross_words = {{"мама", 1, 1}, {"да", 1, 3}};
        lists.down_words = {{"ёж", 4, 1}};
        lists.blanks = std::vector<game::GridPoint>{{2, 2}, {3, 2}};
        lists.accross_clue_list = {"mum", "yes, of course"};  // the second differs from the list
        lists.down_clue_list = {"hedgehog"};
        // The second form, "да", also differs from the word list, which has "да́-да́" for the same
        // word.
        lists.accross_forms = {"ма́ма", "да"};
        lists.down_forms = {"ёж"};
        lists.accross_notes = {"f.", ""};
        lists.down_notes = {"n."};  // differs from the list
        // Examples are given without any English lists, so those must come back empty.
        lists.accross_examples = {"Мама дома.", ""};
        lists.down_examples = {"Ёж спит."};
        lists.zoom_steps = 1;
        lists.grid_position = {64, 136};
        definitions.push_back(lists);

        // No theme, no down words and no learner lists, with a negative zoom and position: fields
        // left unset must come back unset.
        game::PuzzleDefinition bare;
        bare.puzzle_number = 2001;
        bare.accross_words = {{"сказать", 1, 7}};
        bare.auto_fill_size = game::GridSize{7, 7};
        bare.accross_clue_list = {"to say"};
        bare.zoom_steps = -3;
        bare.grid_position = {-5, 0};
        definitions.push_back(bare);

        // This puzzle has a prebuilt grid in place of word lists, so its clues and forms have no
        // answers beside them to be compared with.
        game::PuzzleDefinition layout;
        layout.puzzle_number = 1002;
        layout.theme = "T";
        game::GridLayout g;
        g.squares.push_back({{32, -32}, "е", "1", 1, 1, 0, 0});
        g.squares.push_back({{96, 32}, "щ", "", 1, 2, 1, 1});
        g.blank_positions = {{160, 32}, {-96, 0}};
        layout.grid_layout = g;
        layout.accross_clue_list = {"more"};
        layout.down_clue_list = {"oh"};
        layout.accross_forms = {"ещё"};
        layout.down_forms = {"\xcc\x81ой"};
        layout.zoom_steps = 0;
        layout.grid_position = {76, 136};
        // The layout puzzle is added last although 1002 is the second number. Other tests reach it
        // as definitions[2] and expect the packed numbers in ascending order.
        definitions.push_back(layout);
    }
};

// The page fetches each puzzle alone until the whole is in: every shipped
// puzzle reads the same from its own part, its texts in full, and a
// catalogue of parts offers what they hold and nothing else.
TEST(PackedData, EachPuzzleAloneReadsAsInTheWhole) {
    const game::PackedData whole(game::built_in_data());
    const game::Catalogue built_in;
    std::vector<std::string> parts;
    for (int number : whole.puzzle_numbers()) {
        std::string error;
        // The part is packed with an empty word list, so it holds one puzzle and no words.
        auto part = game::pack_data({*whole.definition(number)}, {}, error);
        ASSERT_TRUE(part) << number << ": " << error;
        const game::PackedData alone(*part);
        EXPECT_EQ(alone.puzzle_numbers(), std::vector<int>{number});
        EXPECT_EQ(alone.definition(number), whole.definition(number)) << number;
        EXPECT_TRUE(alone.words().empty());
        // The bytes are moved away only after the last use of alone, so the checks above do not
        // depend on whether PackedData copies them.
        parts.push_back(std::move(*part));
    }
    // The empty list is passed on purpose: a default-constructed Catalogue would start with the
    // built-in puzzles.
    game::Catalogue some(std::vector<game::CatalogueFile>{});
    some.add_part(game::PackedData(parts[0]));
    some.add_part(game::PackedData(parts[40]));
    // Bytes that are not packed data must add nothing, as the list of just two numbers shows.
    some.add_part(game::PackedData("not packed"));
    const std::vector<int> numbers = whole.puzzle_numbers();
    // parts was filled in the order of puzzle_numbers, so parts[40] holds the puzzle numbers[40].
    EXPECT_EQ(some.puzzle_numbers(), (std::vector<int>{numbers[0], numbers[40]}));
    EXPECT_TRUE(some.has_puzzle(numbers[40]));
    EXPECT_FALSE(some.has_puzzle(numbers[1]));
    EXPECT_FALSE(some.get_puzzle_definition(numbers[1]));
    EXPECT_EQ(some.get_puzzle_definition(numbers[40]), built_in.get_puzzle_definition(numbers[40]));
}

TEST(PackedData, GivesBackWhatTheShippedFilesDoNotHold) {
    Fixture f;
    std::string error;
    auto bytes = game::pack_data(f.definitions, f.words, error);
    ASSERT_TRUE(bytes) << error;
    game::PackedData packed(*bytes);
    ASSERT_TRUE(packed.valid());
    // The definitions went in as 1001, 2001, 1002 and come out in ascending order.
    EXPECT_EQ(packed.puzzle_numbers(), (std::vector<int>{1001, 1002, 2001}));
    for (const game::PuzzleDefinition& d : f.definitions)
        EXPECT_EQ(packed.definition(d.puzzle_number), d) << d.puzzle_number;
    EXPECT_FALSE(packed.definition(1003));
    expect_same_words(packed.words(), f.words);
}

TEST(PackedData, RefusesWhatItCannotGiveBack) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each case
        // changes a fresh Fixture, so one case cannot affect the next.
        void (*spoil)(game::PuzzleDefinition&);
        const char* error;
    };
    const Case cases[] = {
        {"forms shorter than the clues",
         [](game::PuzzleDefinition& d) { d.accross_forms.pop_back(); }, "parallel"},
        {"a layout half a unit off",
         [](game::PuzzleDefinition& d) { d.grid_layout->squares[0].position.x = 32.5f; },
         "whole number"},
        {"a layout with word lists",
         [](game::PuzzleDefinition& d) {
             d.accross_words = {{"еще", 1, 1}};
         },
         "prebuilt"},
    };
    for (const Case& c : cases) {
        Fixture f;
        // The expected error picks the target: the first case shortens the forms of the word-list
        // puzzle to one for two clues, while the other two need the puzzle with a grid layout.
        c.spoil(c.error == std::string("parallel") ? f.definitions[0] : f.definitions[2]);
        std::string error;
        // One definition that cannot be packed refuses the whole set, so no bytes come back for
        // the sound ones either.
        EXPECT_FALSE(game::pack_data(f.definitions, f.words, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

// Every cut of a packed file, and a changed version, reads as no data at all.
TEST(PackedData, BrokenBytesGiveNothing) {
    Fixture f;
    std::string error;
    const std::string bytes = *game::pack_data(f.definitions, f.words, error);
    // n stops short of the full size, so every proper prefix is tried, from no bytes at all to all
    // but the last one.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        game::PackedData packed(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(packed.valid()) << n;
        EXPECT_TRUE(packed.puzzle_numbers().empty()) << n;
        EXPECT_FALSE(packed.definition(1001)) << n;
        EXPECT_TRUE(packed.words().empty()) << n;
    }
    std::string other = bytes;
    // Length and all other bytes stay the same, so the changed version alone must make the data
    // unreadable.
    other[4] = 2;  // the version
    EXPECT_FALSE(game::PackedData(other).valid());
    // A catalogue made from unreadable data is empty and does not fall back to the built-in
    // puzzles.
    EXPECT_TRUE(game::Catalogue(game::PackedData(other)).puzzle_numbers().empty());
}

}  // namespace
