// Learner forms: what makes a form sound, how the two stress references are
// read, how the puzzle files carry the forms, and the checker's verdicts on
// broken fixtures and on the shipped catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/check/catalogue_check.h"
#include "tools/check/learner_forms_check.h"
#include "tools/check/utf8.h"
#include "tools/forms/accent_dictionary.h"
#include "tools/forms/catalogue_answers.h"
#include "tools/forms/espeak_stress.h"
#include "tools/forms/learner_fields.h"
#include "tools/forms/learner_form.h"
#include "tools/forms/vocabulary_forms.h"

namespace {

// Checks the tools that give each crossword answer its learner form, first on hand-written cases,
// then on small fixtures, and last on the shipped data. The checker tests share one path: a puzzle
// file and a tab-separated table are read as text, the table is parsed, and check_learner_forms
// turns both into a list of issues, which describe flattens into one string to search for an
// expected fault. The shipped-data tests add the two stress references, held by ShippedForms.
// Paths to fixtures and puzzles start from kSource, the source directory compiled into the test.
const std::string kSource = CROSSWORD_SOURCE_DIR;

// A file that cannot be opened gives an empty string, not an error, so a misspelt name only shows
// up in a later parse or expectation.
std::string read_fixture(const std::string& name) {
    std::ifstream in(kSource + "/tests/fixtures/catalogue/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives one line per issue, such as "2001: message", and an empty string for no issues. Comparing
// the result with "" therefore demands a clean report and prints what was found when it is not.
std::string describe(const std::vector<tools::Issue>& issues) {
    std::string out;
    for (const auto& i : issues) {
        out += std::to_string(i.puzzle_number) + ": " + i.message + "\n";
    }
    return out;
}

TEST(LearnerForm, FaultsOfAForm) {
    struct Case {
        const char* form;
        const char* answer;
        const char* fault;  // a part of the message, or "" for a sound form
    };
    // The stress mark is a separate combining character that follows its vowel, so "молоко́" has
    // seven code points for six letters. Answers are spelt with е, which is why "ёж" is a sound
    // form of "еж".
    const Case cases[] = {
        {"молоко́", "молоко", ""},
        {"ёж", "еж", ""},
        {"орёл", "орел", ""},
        {"дом", "дом", ""},
        {"молоко", "молоко", "no stress mark"},
        {"мо́локо́", "молоко", "more than one"},
        {"мол́око", "молоко", "not on a vowel"},
        {"́дом", "дом", "not on a vowel"},
        {"до́м", "дом", "one syllable"},
        {"ё́ж", "еж", "on ё"},
        {"орё́л", "орел", "on ё"},
        {"о́рёл", "орел", "beside ё"},
        {"сосе́дка", "сосед", "gives back"},
        {"ёлка", "елки", "gives back"},
        {"", "дом", "no learner form"},
    };
    for (const Case& c : cases) {
        auto fault = tools::form_fault(c.form, c.answer);
        if (std::string(c.fault).empty()) {
            // The streamed message, with its *fault, is evaluated only when the expectation fails,
            // which is just when fault holds a value.
            EXPECT_FALSE(fault) << c.form << ": " << *fault;
        } else {
            // This has to be an ASSERT, because the next line dereferences fault.
            ASSERT_TRUE(fault) << c.form << " should be rejected";
            EXPECT_NE(fault->find(c.fault), std::string::npos) << c.form << ": " << *fault;
        }
    }
}

TEST(LearnerForm, StressedFormMarksOnlyWhereDue) {
    // The second argument counts vowels from zero, not letters: in "замок" 0 is а and 1 is о.
    // "дом" comes back bare because it has one vowel, and "самолёт" because ё already shows the
    // stress.
    auto form = [](const char32_t* spelling, int vowel) {
        return tools::encode_utf8(tools::stressed_form(spelling, vowel));
    };
    EXPECT_EQ(form(U"замок", 0), "за́мок");
    EXPECT_EQ(form(U"замок", 1), "замо́к");
    EXPECT_EQ(form(U"дом", 0), "дом");
    EXPECT_EQ(form(U"самолёт", 2), "самолёт");
    // The reverse direction: the index is read from the mark or from ё. "самолёт" has the vowels
    // а, о, ё, so ё is 2, while "молоко" has neither sign and gives no index.
    EXPECT_EQ(tools::stressed_vowel_of(U"замо́к"), 1);
    EXPECT_EQ(tools::stressed_vowel_of(U"самолёт"), 2);
    EXPECT_EQ(tools::stressed_vowel_of(U"молоко"), std::nullopt);
}

TEST(StressReferences, DictionaryCaseMarksTheStress) {
    struct Case {
        const char32_t* token;
        const char32_t* spelling;  // nullptr: the word says nothing of its stress
        int stressed;
    };
    // The token shows its stress by a capital vowel, and the index again counts vowels from zero:
    // "многоквартИрный" has о, о, а before the И, hence 3. In "ОрУжие" the inner capital wins over
    // the first letter, but "зАмОк" has two inner capitals and is refused. "дом" needs no capital,
    // having one vowel.
    const Case cases[] = {
        {U"рЯдом", U"рядом", 0}, {U"многоквартИрный", U"многоквартирный", 3},
        {U"орЁл", U"орёл", 1},   {U"ОрУжие", U"оружие", 1},  // a capital that starts a sentence
        {U"Имя", U"имя", 0},     {U"дом", U"дом", 0},
        {U"молоко", nullptr, 0}, {U"США", nullptr, 0},
        {U"зАмОк", nullptr, 0},
    };
    for (const Case& c : cases) {
        tools::AccentVariant v;
        bool read = tools::read_accented_word(c.token, v);
        EXPECT_EQ(read, c.spelling != nullptr) << tools::encode_utf8(c.token);
        // The second half of the condition keeps a null spelling from being encoded when a word is
        // read that should have been refused.
        if (read && c.spelling != nullptr) {
            EXPECT_EQ(tools::encode_utf8(v.spelling), tools::encode_utf8(c.spelling));
            EXPECT_EQ(v.stressed_vowel, c.stressed) << tools::encode_utf8(c.token);
        }
    }
}

TEST(StressReferences, EspeakPhonemesMatchTheWordsVowels) {
    // Phonemes are split by "|", a quote stands before the stressed one, and the number is how
    // many vowels the written word has. Here V, V and 'o are three vowels for three, and the last
    // is stressed, so the index is 2.
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("m|V|l|V|k|'o", 3), 2);
    // A glide between consonants and a soft sign's off-glide are no vowels.
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("k|@-|r|a|s;|'i|v|y|j", 3), 1);
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("s|u|x|'A|r|I^", 2), 1);
    // A glide written in the same phoneme as its vowel, as in 'ju, counts as one vowel together
    // with it. In the next case the lone j is skipped and 'ja is the second vowel, index 1.
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("'ju|p|k|a#", 2), 0);
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("s;|i|m;|j|'ja", 2), 1);
    // Phonemes that do not match the vowels one for one decide nothing.
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("m|V|l|V|k|'o", 2), std::nullopt);
    // Here the three vowels do match, but no phoneme carries the stress quote, so there is still
    // no answer.
    EXPECT_EQ(tools::stressed_vowel_in_phonemes("m|V|l|V|k|o", 3), std::nullopt);
}

TEST(LearnerFields, WrittenAfterTheCluesAndRewrittenInPlace) {
    std::string original = read_fixture("lattice.json");
    tools::FormsTable table =
        tools::parse_forms_table(read_fixture("learner_forms.tsv"), "fixture");
    ASSERT_TRUE(table.problems.empty());
    std::vector<std::string> missing;
    // "лук" has no row in the fixture table. It is reported through missing and still takes a slot
    // with an empty form, so the form list stays parallel to the answers.
    tools::LearnerFields fields = tools::learner_fields_for(
        {"повар", "сосед", "класс"}, {"песок", "весна", "редис", "лук"}, table.rows, missing);
    EXPECT_EQ(missing, std::vector<std::string>{"лук"});
    EXPECT_EQ(fields.down_forms.back(), "");

    std::string once = tools::with_learner_fields(original, fields);
    auto json = nlohmann::json::parse(once);
    EXPECT_EQ(json["accross_forms"][0], "по́вар");
    EXPECT_EQ(json["down_notes"][1], "f.");
    // Compares positions in the text, since the parsed JSON would not show where the fields were
    // written.
    EXPECT_LT(once.find("down_clue_list"), once.find("accross_forms"));
    // Rewriting replaces the fields; everything else stays byte for byte.
    fields.accross_notes[0] = "changed";
    std::string twice = tools::with_learner_fields(once, fields);
    EXPECT_EQ(nlohmann::json::parse(twice)["accross_notes"][0], "changed");
    // Rewriting the twice-written text with a full set of fields must equal writing that set once
    // into the original. Neither the changed note nor the slot for "лук" may leave a trace, and
    // the comparison is on text, so spacing counts too.
    EXPECT_EQ(
        tools::with_learner_fields(
            twice, tools::learner_fields_for({"повар", "сосед", "класс"},
                                             {"песок", "весна", "редис"}, table.rows, missing)),
        tools::with_learner_fields(
            original, tools::learner_fields_for({"повар", "сосед", "класс"},
                                                {"песок", "весна", "редис"}, table.rows, missing)));
    // With the four learner keys taken out, what is left must parse to the same JSON as the
    // original file.
    nlohmann::json stripped = nlohmann::json::parse(twice);
    for (const char* key : {"accross_forms", "down_forms", "accross_notes", "down_notes"}) {
        stripped.erase(key);
    }
    EXPECT_EQ(stripped, nlohmann::json::parse(original));
}

// Whatever the fixture's name, it is passed off as normal/2001.json, so issues can be looked up
// under 2001. The inputs hold the addresses of files and table, which must therefore outlive the
// check. No word-list answers or stress references are given.
tools::LearnerFormsReport check_fixture(const std::string& puzzle, const std::string& table_text) {
    std::vector<game::CatalogueFile> files = {{"normal/2001.json", read_fixture(puzzle)}};
    tools::FormsTable table = tools::parse_forms_table(table_text, "fixture");
    tools::LearnerFormsInputs in{&files, &table, {}};
    return tools::check_learner_forms(in);
}

TEST(LearnerFormsCheck, EachBrokenFixtureShowsItsFault) {
    const std::string table = read_fixture("learner_forms.tsv");
    // The sound puzzle with this table gives no issue, so the faults found below come from the
    // puzzle files, which are all checked against the same table.
    EXPECT_EQ(describe(check_fixture("learner_forms.json", table).issues), "");
    const std::pair<const char*, const char*> cases[] = {
        {"lattice.json", "accross_forms: missing"},
        {"learner_mark_off_vowel.json", "not on a vowel"},
        {"learner_other_answer.json", "gives back"},
        {"learner_unmarked.json", "no stress mark"},
        {"learner_short_notes.json", "down_notes: 2 entries for 3 words"},
    };
    for (const auto& [name, fault] : cases) {
        std::string found = describe(check_fixture(name, table).issues);
        EXPECT_NE(found.find(fault), std::string::npos)
            << name << " should show \"" << fault << "\"; found:\n"
            << found;
    }
}

TEST(LearnerFormsCheck, TableMustCoverEveryAnswerSoundly) {
    std::string table = read_fixture("learner_forms.tsv");
    std::string without_class = table;
    // Both find and size count bytes, so the Cyrillic row goes as a whole with its newline. If the
    // fixture no longer holds the row, erase throws and the test fails instead of checking an
    // unchanged table.
    without_class.erase(without_class.find("класс\t"), std::string("класс\tкласс\tm.\n").size());
    EXPECT_NE(describe(check_fixture("learner_forms.json", without_class).issues)
                  .find("2001: класс has no learner form"),
              std::string::npos);

    std::string changed = table;
    // Only the table's note changes. The puzzle still says "f.", and the message quotes the
    // puzzle's note before the table's.
    changed.replace(changed.find("весна́\tf."), std::string("весна́\tf.").size(), "весна́\tn.");
    EXPECT_NE(describe(check_fixture("learner_forms.json", changed).issues)
                  .find("весна: \"f.\" where forms.tsv has \"n.\""),
              std::string::npos);

    // With no puzzle files, every issue must come from the table or the word lists. The added rows
    // give an unmarked form and a second "повар", and "лук" is a word-list answer without a row.
    std::vector<game::CatalogueFile> files;
    tools::FormsTable broken =
        tools::parse_forms_table(table + "молоко\tмолоко\tn.\nповар\tпо́вар\tm.\n", "fixture");
    tools::LearnerFormsInputs in{&files, &broken, {{"лук", "onion"}}};
    std::string found = describe(tools::check_learner_forms(in).issues);
    for (const char* fault : {"молоко: \"молоко\": no stress mark", "повар is listed twice",
                              "лук (word lists) has no learner form"}) {
        EXPECT_NE(found.find(fault), std::string::npos) << fault << "; found:\n" << found;
    }
}

// Both references load once for the tests that need them.
class ShippedForms : public ::testing::Test {
  protected:
    // The static inside the function loads on the first call and stays for the rest of the run, so
    // a run that filters these tests out does not load the dictionary.
    static const tools::AccentDictionary& dictionary() {
        static const tools::AccentDictionary d(tools::AccentDictionary::default_index_path(),
                                               tools::AccentDictionary::default_dict_path());
        return d;
    }
    static const tools::EspeakStress& espeak() {
        static const tools::EspeakStress e;
        return e;
    }
};

TEST_F(ShippedForms, CatalogueCarriesSoundFormsForEveryAnswer) {
    std::vector<game::CatalogueFile> files = tools::read_catalogue_files(kSource + "/puzzles");
    tools::FormsTable table = tools::read_forms_table(kSource + "/puzzles/words/forms.tsv");
    tools::LearnerFormsInputs in{&files, &table, tools::word_list_answers(kSource), &dictionary(),
                                 &espeak()};
    tools::LearnerFormsReport report = tools::check_learner_forms(in);
    EXPECT_TRUE(report.passed()) << describe(report.issues);
    // A sharp fall means the references, or the way they are read, changed.
    EXPECT_GT(report.stressed_answers, 800);
    // Asks for more than 80 percent confirmed without integer division: of 1000 stressed answers,
    // 801 would pass (8010 > 8000) and 800 would not.
    EXPECT_GT(report.confirmed * 10, report.stressed_answers * 8);
}

TEST_F(ShippedForms, TableIsWhatTheReferencesAndReviewsGive) {
    tools::DerivedTable derived = tools::derive_forms_table(kSource, dictionary(), espeak());
    EXPECT_TRUE(derived.complete()) << derived.unresolved.size() << " unresolved";
    // The comparison is on the whole text, so row order and spacing count as well. The name climbs
    // three levels because read_fixture starts in tests/fixtures/catalogue.
    EXPECT_EQ(tools::forms_table_text(derived.rows),
              read_fixture("../../../puzzles/words/forms.tsv"))
        << "forms.tsv is out of date: run crossword_forms derive";
}

// The homographs the clue must tell apart come out as the clue means them.
TEST_F(ShippedForms, HomographsFollowTheirGloss) {
    struct Case {
        const char* answer;
        const char* clue;
        int stressed;
    };
    const Case cases[] = {
        {"замок", "castle", 0},
        {"замок", "lock", 1},
        {"мука", "flour", 1},
        {"атлас", "satin", 1},
    };
    for (const Case& c : cases) {
        auto variants = dictionary().variants_for_clue(tools::decode_utf8(c.answer), c.clue);
        // The next line calls front(), which is undefined on an empty vector, so the test must
        // stop here if no variant is found.
        ASSERT_FALSE(variants.empty()) << c.answer << " " << c.clue;
        EXPECT_EQ(variants.front().stressed_vowel, c.stressed) << c.answer << " " << c.clue;
    }
}

}  // namespace
