// The catalogue checker: it passes the shipped catalogue and catches each kind
// of broken grid on a small fixture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <tuple>

#include "game/catalogue/puzzle_json.h"
#include "tools/check/catalogue_check.h"
#include "tools/check/gloss_dictionary.h"
#include "tools/check/grid_rules.h"
#include "tools/check/russian_dictionary.h"
#include "tools/check/same_gloss.h"
#include "tools/check/transliteration.h"
#include "tools/check/utf8.h"
#include "tools/check/word_list_check.h"

namespace {

using tools::Fault;

// A file that cannot be opened gives an empty string, not a failure. fixture() relies on this to
// tell a puzzle without a layout file from one that has it.
std::string read_fixture(const std::string& name) {
    std::ifstream in(std::string(CROSSWORD_SOURCE_DIR) + "/tests/fixtures/catalogue/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fixture read the way the game reads it; NAME.layout.json goes with a prebuilt one.
game::PuzzleDefinition fixture(const std::string& name) {
    // This first parse only finds the puzzle's number, which has to be known before the catalogue
    // can be given a file named after it, such as fixture/2001.json. The definition that is
    // returned comes from the catalogue, so the layout and the derived grid are in it.
    std::string text = read_fixture(name);
    auto number = game::parse_puzzle_definition(text, nullptr);
    if (!number) {
        // ADD_FAILURE marks the test failed but lets it run on. The ASSERT macros cannot be used
        // here, because they return without a value and this function must return one.
        ADD_FAILURE() << name << " does not parse";
        return {};
    }
    std::string folder = "fixture/";
    std::vector<game::CatalogueFile> files = {
        {folder + std::to_string(number->puzzle_number) + ".json", text}};
    // Takes the five characters of ".json" off, so layout_gap.json looks for
    // layout_gap.layout.json. The name passed in must therefore end in .json.
    std::string layout = read_fixture(name.substr(0, name.size() - 5) + ".layout.json");
    if (!layout.empty()) {
        files.push_back({folder + std::to_string(number->puzzle_number) + ".layout.json", layout});
    }
    auto d = game::Catalogue(files).get_puzzle_definition(number->puzzle_number);
    if (!d) {
        ADD_FAILURE() << name << " cannot be read";
        return {};
    }
    return *d;
}

// One line for each issue, and an empty string for none. Comparing the result with "" thus checks
// that there are no issues and, on failure, prints those found.
std::string describe(const std::vector<tools::Issue>& issues) {
    std::string out;
    for (const auto& i : issues) {
        out += std::string(tools::fault_name(i.fault)) + ": " + i.message + "\n";
    }
    return out;
}

// The dictionaries take a fraction of a second to load: each at most once per
// test process, and only by the tests that use it.
class CatalogueCheck : public ::testing::Test {
  protected:
    static const tools::RussianDictionary& russian() {
        // A local static is built at the first call and then shared by the later tests of the
        // process, so a test must not expect a fresh dictionary.
        static const tools::RussianDictionary dictionary(
            tools::RussianDictionary::default_aff_path(),
            tools::RussianDictionary::default_dic_path());
        return dictionary;
    }
    static const tools::GlossDictionary& glosses() {
        static const tools::GlossDictionary dictionary(tools::GlossDictionary::default_index_path(),
                                                       tools::GlossDictionary::default_dict_path());
        return dictionary;
    }
};

TEST_F(CatalogueCheck, ShippedCataloguePasses) {
    game::Catalogue catalogue;  // the files as built into the game
    std::string tools_dir = std::string(CROSSWORD_SOURCE_DIR) + "/tools/";
    // The inputs hold plain pointers to the catalogue and the dictionaries, so these must outlive
    // the check.
    tools::CatalogueCheckInputs inputs;
    inputs.catalogue = &catalogue;
    inputs.russian = &russian();
    inputs.glosses = &glosses();
    inputs.allow_list = tools::read_review_list(tools_dir + "allow_list.tsv");
    inputs.repeat_list = tools::read_review_list(tools_dir + "repeat_list.tsv");
    tools::CatalogueReport report = tools::check_catalogue(inputs);
    EXPECT_TRUE(report.passed()) << describe(report.issues);
    // A floor of 540 glosses, so that the test cannot pass merely because few or no clues reached
    // the dictionary.
    EXPECT_GT(report.glosses_checked, 90 * 6);
    // Most clues should be plain glosses the dictionary knows; a sharp fall
    // means clues drifted from their answers.
    EXPECT_GT(report.glosses_confirmed * 2, report.glosses_checked);
}

TEST_F(CatalogueCheck, ShippedWordListsPass) {
    tools::WordListInputs lists =
        tools::read_word_lists(std::string(CROSSWORD_SOURCE_DIR) + "/puzzles/words");
    lists.russian = &russian();
    tools::WordListReport report = tools::check_word_lists(lists);
    EXPECT_EQ(describe(report.issues), "");
    // A folder that yields no rows would also yield few complaints about them, so the number of
    // answers read is checked as well.
    EXPECT_GT(report.answers, 3000);
}

TEST_F(CatalogueCheck, EachBrokenWordListRowShowsItsFault) {
    // Each case adds rows to one good one; every case also lacks words for its
    // one puzzle, so each is searched for its own message only.
    const std::string themes = "puzzle\ttheme\tsize\n1001\tFood\t9x9\n";
    const std::string header = "answer\tclue\tlevel\ttheme\tcefr\n";
    // The sound row that the cases build on. Some of them clash with it on purpose: one repeats
    // its answer суп, another gives its clue to сок, which also has three letters. A change here
    // must be carried into those cases.
    const std::string good = "суп\thot first course eaten with a spoon\teasy\tFood\tA1\n";
    // The rows added, then a part of the message they must cause. The first has four columns where
    // the header has five. The limits come from the texts above: бутерброды has ten letters and
    // the only puzzle is 9x9, and the theme Town has no puzzle at all.
    const std::pair<std::string, std::string> cases[] = {
        {"суп\tsoup\teasy\tFood\n", "malformed row"},
        {"суп\tsoup\teasy\tFood\tA3\n", "not one of A1"},
        {"сyп\tsoup\teasy\tFood\tA1\n", "outside the 32-key keyboard"},
        {"ёж\thedgehog\teasy\tFood\tB1\n", "outside the 32-key keyboard"},
        {"я\tI\teasy\tFood\tA1\n", "outside 2..12"},
        {"хлеб\tbread\tnormal\tFood\tA1\n", "level normal in easy.tsv"},
        {"хлеб\tbread\teasy\tTown\tA1\n", "has no easy puzzle"},
        {"суп\tbroth\teasy\tFood\tA1\n", "already used"},
        {"супы\tsoups\teasy\tFood\tA1\n", "not a dictionary lemma"},
        {"красно\tred\teasy\tFood\tA1\n", "not a dictionary lemma"},
        {"хлеб\tbread (in Russian: хлеб)\teasy\tFood\tA1\n", "Cyrillic"},
        {"хлеб\tbread, the everyday loaf on every Russian dinner table\teasy\tFood\tA1\n",
         "longer than"},
        {"щи\tcabbage soup\teasy\tFood\tA1\nуха\tfish soup\teasy\tFood\tA1\nсок\thot "
         "first course eaten with a spoon\teasy\tFood\tA1\n",
         "clued \"hot first course eaten with a spoon\" like суп"},
        {"пельмень\tdumpling\teasy\tFood\tA1\n", "words of its band fit 9-wide grids, want 12"},
        {"бутерброды\tsandwiches\teasy\tFood\tC1\n", "longer than any grid"},
    };
    // Inputs are built anew for each case, so the answers and clues of one case cannot count as
    // repeats in the next.
    for (const auto& [rows, message] : cases) {
        tools::WordListInputs in;
        in.themes_text = themes;
        in.lists = {{"easy", header + good + rows}};
        in.russian = &russian();
        std::string found = describe(tools::check_word_lists(in).issues);
        EXPECT_NE(found.find(message), std::string::npos)
            << rows << "should show \"" << message << "\"; found:\n"
            << found;
    }
    // Adverbs in -о pass on their adjective when the clue reads as an adverb.
    tools::WordListInputs in;
    in.themes_text = themes;
    in.lists = {{"easy", header + good + "быстро\tquickly\teasy\tFood\tA1\n"}};
    in.russian = &russian();
    // Only the lemma message is looked for, since two answers are still too few for the puzzle and
    // bring an issue of their own. быстро passes with "quickly", while красно with "red" is
    // refused in the table above.
    EXPECT_EQ(describe(tools::check_word_lists(in).issues).find("lemma"), std::string::npos);
}

// These suites use plain TEST and load no dictionary. They need a name other than CatalogueCheck,
// because GoogleTest does not let one suite mix TEST and TEST_F.
TEST(CatalogueCheckRules, WellFormedFixtureHasNoFaults) {
    EXPECT_EQ(describe(tools::check_grid_rules(fixture("lattice.json"))), "");
}

TEST(CatalogueCheckRules, EachBrokenFixtureShowsItsFault) {
    const std::pair<const char*, Fault> cases[] = {
        {"crossing_mismatch.json", Fault::CrossingMismatch},
        {"stray_adjacency.json", Fault::StrayAdjacency},
        {"foreign_letter.json", Fault::AnswerForm},
        {"short_clue_list.json", Fault::ClueCount},
        {"layout_gap.json", Fault::Layout},
    };
    for (const auto& [name, fault] : cases) {
        auto issues = tools::check_grid_rules(fixture(name));
        // Asks only that the expected fault is among those found, as one broken cell or list may
        // well break another rule too.
        EXPECT_TRUE(tools::has_fault(issues, fault))
            << name << " should show " << tools::fault_name(fault) << "; found:\n"
            << describe(issues);
    }
}

TEST(CatalogueSameGloss, SameLengthAnswersSharingAGlossFail) {
    // сосед "neighbour" and редис "the neighbour (next door)": five letters each.
    auto issues = tools::check_same_glosses(fixture("same_gloss.json"));
    // Stops the test here on any other count, because the next lines read issues[0].
    ASSERT_EQ(issues.size(), 1u) << describe(issues);
    EXPECT_EQ(issues[0].fault, Fault::SameGloss);
    EXPECT_NE(issues[0].message.find("сосед and редис"), std::string::npos) << issues[0].message;
    EXPECT_TRUE(tools::check_same_glosses(fixture("lattice.json")).empty());
}

TEST(CatalogueSameGloss, NotesTellGlossesApartOnlyWhenBothHaveOne) {
    // Two clues and the gloss they share, empty for none. A note on one side only does not part
    // them: "to rent (a flat)" still shares "rent". Different notes on both do, as with the two
    // balls, but equal notes do not, as with "ouch". Glosses are compared whole, so "to go" does
    // not match "to go for a walk", and the result comes without "to", capitals or exclamation
    // marks.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"again", "again; anew", "again"},
        {"to hire; to rent", "to rent (a flat)", "rent"},
        {"payment", "Payment", "payment"},
        {"oh!, ouch! (interjection)", "ow!, ouch! (interjection)", "ouch"},
        {"bag; handbag", "bag (plastic or paper)", "bag"},
        {"ball (for games)", "ball (dance)", ""},
        {"you (plural or polite)", "you (informal, to one person)", ""},
        {"to walk; to go (on foot, often)", "to go for a walk; to stroll", ""},
        {"hard (not soft); firm", "difficult; hard (to do)", ""},
    };
    for (const auto& [a, b, shared] : cases) {
        EXPECT_EQ(tools::shared_gloss(a, b), shared) << '"' << a << "\" / \"" << b << '"';
    }
}

TEST(CatalogueSameGloss, APhraseThatNarrowsABareNounIsANearSynonymInOnePuzzle) {
    // The longer phrase is the one returned: "tree" and "fir tree" give "fir tree". The bare noun
    // must end the phrase, so "bag with handles" does not narrow "bag", and one side must be bare,
    // so "paper bag" and "shopping bag" stay apart. Notes on both sides still separate them. A
    // whole sentence that happens to end in "floor" does not count, and an equal gloss is returned
    // as it is.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"handbag; shopping bag", "bag (plastic or paper)", "shopping bag"},
        {"tree", "fir tree", "fir tree"},
        {"again", "again; anew", "again"},
        {"bag with handles; handbag", "bag (plastic or paper)", ""},
        {"paper bag", "shopping bag", ""},
        {"tennis ball (for games)", "ball (dance)", ""},
        {"floor", "it carries people up to their floor", ""},
    };
    for (const auto& [a, b, near] : cases) {
        EXPECT_EQ(tools::near_gloss(a, b), near) << '"' << a << "\" / \"" << b << '"';
    }
}

TEST_F(CatalogueCheck, CatalogueWideRulesCatchUnknownRepeatedAndMissingPuzzles) {
    std::string lattice = read_fixture("lattice.json");
    // The same grid twice repeats all six answers; one answer is made unknown.
    std::string unknown = lattice;
    unknown.replace(unknown.find("2001"), 4, "2002");
    // The length is in bytes, and each Cyrillic letter takes two in UTF-8: повар is 10 long, not
    // 5. The text must occur in the fixture, since replace throws when find returns npos.
    unknown.replace(unknown.find("повар"), std::string("повар").size(), "пывар");
    game::Catalogue catalogue({{"normal/2001.json", lattice}, {"normal/2002.json", unknown}});
    tools::CatalogueCheckInputs inputs;
    inputs.catalogue = &catalogue;
    inputs.russian = &russian();
    // Just one of the repeated answers is listed. The others must still raise Repeated, which
    // shows that the list excuses its own words and no more.
    inputs.repeat_list = tools::parse_review_list("песок\tkept on purpose\n", "repeats");
    auto report = tools::check_catalogue(inputs);
    EXPECT_FALSE(report.passed());
    EXPECT_TRUE(tools::has_fault(report.issues, Fault::MissingPuzzle));
    EXPECT_TRUE(tools::has_fault(report.issues, Fault::NotInDictionary));
    EXPECT_TRUE(tools::has_fault(report.issues, Fault::Repeated));
    for (const auto& issue : report.issues) {
        // Tied to the wording of the repeat message: if that changes, this text has to change with
        // it.
        EXPECT_EQ(issue.message.find("песок is used"), std::string::npos) << "песок is listed";
    }
}

TEST_F(CatalogueCheck, DictionaryJudgesForm) {
    // Real words are told apart by form: книгу is a case form of книга and читала a past tense of
    // читать, so neither is a lemma. москва exists only with a capital.
    const std::pair<const char*, tools::Spelling> cases[] = {
        {"весна", tools::Spelling::Lemma},          {"читать", tools::Spelling::Lemma},
        {"красный", tools::Spelling::Lemma},        {"книгу", tools::Spelling::InflectedForm},
        {"читала", tools::Spelling::InflectedForm}, {"москва", tools::Spelling::CapitalisedOnly},
        {"пывар", tools::Spelling::Unknown},
    };
    for (const auto& [word, spelling] : cases) {
        EXPECT_EQ(russian().judge(word).spelling, spelling) << word;
    }
}

TEST_F(CatalogueCheck, GlossesAreConfirmedByTheEnglishHeadword) {
    struct Case {
        const char* clue;
        const char* answer;
        const char* headword;  // empty: not confirmed
    };
    // A clue of several alternatives needs just one to be confirmed: "cook; chef" gives "cook".
    // "cat" is a good English word, but not a meaning of собака, so nothing is confirmed.
    const Case cases[] = {
        {"spring (season)", "весна", "spring"},
        {"to read", "читать", "read"},
        {"cook; chef", "повар", "cook"},
        {"red (colour)", "красный", "red"},
        {"sand", "песок", "sand"},
        {"cat", "собака", ""},
        {"to wash oneself", "мыться", "wash"},  // from "мыть(ся)"
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glosses().confirming_headword(c.clue, c.answer), c.headword) << c.clue;
    }
}

TEST(CatalogueGlossClues, HeadwordsComeFromEachAlternativeWithoutNotes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(tools::clue_headwords("to read"), V{"read"});
    EXPECT_EQ(tools::clue_headwords("red (colour)"), V{"red"});
    EXPECT_EQ(tools::clue_headwords("cook; chef"), (V{"cook", "chef"}));
    // Both plural endings are tried without knowing which is right: taking off "es" gives radish,
    // taking off "s" gives radishe.
    EXPECT_EQ(tools::clue_headwords("radishes"), (V{"radishes", "radish", "radishe"}));
    // The article goes first, then the phrase is tried whole, by its last word and by its first.
    // The list is in parentheses because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(tools::clue_headwords("a plastic bag"), (V{"plastic bag", "bag", "plastic"}));
}

TEST(CatalogueGlossClues, CluesSpellingOutTheirAnswerAreFound) {
    const std::pair<const char*, const char*> spelled[] = {
        {"banana", "банан"}, {"a taxi", "такси"}, {"telephone", "телефон"}, {"coffee", "кофе"}};
    // The match is by sound rather than letter by letter: "telephone" has ph for ф, and "coffee"
    // doubles letters that кофе has once.
    for (const auto& [clue, answer] : spelled) {
        EXPECT_NE(tools::word_spelling_out(clue, tools::decode_utf8(answer)), "") << clue;
    }
    const std::pair<const char*, const char*> plain[] = {{"long yellow tropical fruit", "банан"},
                                                         {"cat", "кот"},
                                                         {"house; home", "дом"},
                                                         {"spring (season)", "весна"}};
    for (const auto& [clue, answer] : plain) {
        EXPECT_EQ(tools::word_spelling_out(clue, tools::decode_utf8(answer)), "") << clue;
    }
}

TEST(CatalogueGlossClues, DictdNumbersAreBase64) {
    EXPECT_EQ(tools::decode_dictd_number("A"), 0u);
    EXPECT_EQ(tools::decode_dictd_number("/"), 63u);
    EXPECT_EQ(tools::decode_dictd_number("BA"), 64u);
    // The most significant digit comes first. y is 26 + 24 = 50 and U is 20, so the number is 50 *
    // 64 + 20 = 3220.
    EXPECT_EQ(tools::decode_dictd_number("yU"), 50u * 64 + 20);
}

}  // namespace
