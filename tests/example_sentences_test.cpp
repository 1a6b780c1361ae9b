// Example sentences: whether a sentence holds its answer in some form, how
// the puzzle files carry the sentences, and the checker's verdicts on a small
// fixture and on the shipped catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/check/catalogue_check.h"
#include "tools/check/examples_check.h"
#include "tools/forms/learner_fields.h"

namespace {

const std::string kSource = CROSSWORD_SOURCE_DIR;

// A file that cannot be opened gives an empty string and no error, so a wrong path first shows up
// in the parsing that follows.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One line per issue, in the form "2001: message"; a test below compares the whole text, so a
// change here changes what it expects.
std::string describe(const std::vector<tools::Issue>& issues) {
    std::string out;
    for (const auto& i : issues) {
        out += std::to_string(i.puzzle_number) + ": " + i.message + "\n";
    }
    return out;
}

TEST(ExampleSentence, FindsTheAnswerInAnyOfItsForms) {
    struct Case {
        const char* sentence;
        const char* answer;
        bool uses;
    };
    const Case cases[] = {
        {"Дети едят кашу утром.", "каша", true},    // ending
        {"Котёнок играет.", "котенок", true},       // ё read as е, capital
        {"Я вижу ко́шку.", "кошка", true},           // stress mark
        {"Он ждёт отца.", "отец", true},            // fleeting vowel
        {"Он не спал двое суток.", "сутки", true},  // vowel put in
        {"У него много друзей.", "друг", true},     // г to з
        {"Я пишу письмо.", "писать", true},         // с to ш, verb ending
        {"Мы учимся в школе.", "учиться", true},    // reflexive verb
        {"Я люблю чай.", "кофе", false},            // another word
        {"Это мой кот.", "кит", false},             // one letter off
        {"Вот наш дом.", "мы", false},              // a short word whole
        {"Мы дома.", "мы", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools::uses_answer(c.sentence, c.answer), c.uses)
            << c.answer << ": " << c.sentence;
    }
    // Each row breaks one rule and keeps the others. The third doubles the stress mark U+0301,
    // bytes cc 81, so the second mark follows a mark where a vowel is needed.
    const std::pair<tools::ExampleSentence, const char*> faults[] = {
        {{"каша", "", "Porridge."}, "no sentence"},
        {{"каша", "Я ем кашу.", ""}, "no translation"},
        {{"каша", "Я ем ка\xcc\x81\xcc\x81шу.", "I eat porridge."}, "follows no vowel"},
        {{"каша", "Я ем суп.", "I eat soup."}, "does not use the answer"},
    };
    for (const auto& [row, fault] : faults) {
        auto found = tools::example_fault(row);
        ASSERT_TRUE(found) << row.example;
        EXPECT_NE(found->find(fault), std::string::npos) << *found;
    }
    EXPECT_FALSE(tools::example_fault({"каша", "Я ем кашу.", "I eat porridge."}));
}

// Columns are split by tabs and the rows follow the puzzle, across words before down words. редис
// must stay last, since a test cuts the table off at it.
const char* kTable =
    "answer\texample\texample_en\n"
    "# 2001\n"
    "повар\tМой брат работает поваром.\tMy brother works as a cook.\n"
    "сосед\tНаш сосед очень добрый.\tOur neighbour is very kind.\n"
    "класс\tВ классе двадцать учеников.\tThere are twenty pupils in the class.\n"
    "песок\tДети играют в песке.\tThe children are playing in the sand.\n"
    "весна\tВесной прилетают птицы.\tIn spring the birds come back.\n"
    "редис\tЯ купил редис.\tI bought radishes.\n";

// The fixture puzzle with its sentences written from a table.
std::string with_examples(const tools::ExamplesTable& table) {
    const std::string dir = kSource + "/tests/fixtures/catalogue/";
    tools::FormsTable forms =
        tools::parse_forms_table(read_file(dir + "learner_forms.tsv"), "forms");
    // The order has to be that of the puzzle file, since the sentences go into the lists by
    // position: весна is second among the down words and so lands in down_examples[1].
    const std::vector<std::string> across = {"повар", "сосед", "класс"};
    const std::vector<std::string> down = {"песок", "весна", "редис"};
    // Words without a row are gathered here and not looked at; a table with a gap still gives a
    // file, which the checker then has to fault.
    std::vector<std::string> missing;
    tools::LearnerFields fields = tools::learner_fields_for(across, down, forms.rows, missing);
    tools::add_example_fields(across, down, table.rows, fields, missing);
    return tools::with_learner_fields(read_file(dir + "learner_forms.json"), fields);
}

tools::ExamplesReport check(const std::string& file, const tools::ExamplesTable& table) {
    std::vector<game::CatalogueFile> files = {{"normal/2001.json", file}};
    // The inputs hold pointers to the local list and the caller's table, so both must live until
    // check_examples returns.
    tools::ExamplesInputs in{&files, &table};
    return tools::check_examples(in);
}

TEST(ExamplesCheck, FilesCarryTheTableAndEachFaultIsNamed) {
    tools::ExamplesTable table = tools::parse_examples_table(kTable, "fixture");
    ASSERT_TRUE(table.problems.empty());
    std::string file = with_examples(table);
    auto json = nlohmann::json::parse(file);
    EXPECT_EQ(json["down_examples"][1], "Весной прилетают птицы.");
    EXPECT_EQ(json["accross_examples_en"][0], "My brother works as a cook.");
    // Rewriting replaces the lists and leaves the rest as it was.
    EXPECT_EQ(with_examples(tools::parse_examples_table(kTable, "fixture")), file);
    // With the four added lists taken out, the file must equal the fixture, which shows that
    // nothing else was touched. Comparing parsed JSON leaves layout out of it.
    for (const char* key :
         {"accross_examples", "down_examples", "accross_examples_en", "down_examples_en"}) {
        json.erase(key);
    }
    EXPECT_EQ(json, nlohmann::json::parse(
                        read_file(kSource + "/tests/fixtures/catalogue/learner_forms.json")));
    tools::ExamplesReport ok = check(file, table);
    EXPECT_TRUE(ok.passed()) << describe(ok.issues);
    // Three across and three down answers, counted in slot 1, where this puzzle from the normal
    // folder belongs.
    EXPECT_EQ(ok.covered[1], 6);

    // A row gone is named once, not again for each list that lacks it.
    std::string text = kTable;
    // The tab in the search makes it hit the answer column; редис in its own sentence is followed
    // by a full stop. What is left ends after the весна row.
    std::string without_redis = text.substr(0, text.find("редис\t"));
    tools::ExamplesTable short_table = tools::parse_examples_table(without_redis, "fixture");
    EXPECT_EQ(describe(check(with_examples(short_table), short_table).issues),
              "2001: редис has no sentence in examples.tsv\n");

    // A sentence mended in the table but not applied; a broken row; a repeat.
    std::string mended = text;
    // Changed in the table only: the file still has the old sentence, and this makes the two
    // differ. Sizes are in bytes, as Cyrillic letters take two each.
    mended.replace(mended.find("Наш сосед"), std::string("Наш сосед").size(), "Мой сосед");
    mended += "класс\tЭто класс.\tThis is a class.\nредька\tЯ ем суп.\tI eat soup.\n";
    std::string found =
        describe(check(file, tools::parse_examples_table(mended, "fixture")).issues);
    // All three faults must come out of one run, so the checker may not stop at the first.
    for (const char* fault : {"accross_examples: сосед: differs from examples.tsv",
                              "класс is listed twice", "редька: the sentence does not use"}) {
        EXPECT_NE(found.find(fault), std::string::npos) << fault << "; found:\n" << found;
    }
    EXPECT_NE(
        describe(check(read_file(kSource + "/tests/fixtures/catalogue/learner_forms.json"), table)
                     .issues)
            .find("down_examples_en: missing"),
        std::string::npos);
}

TEST(ExamplesCheck, ShippedCatalogueCarriesItsSentences) {
    std::vector<game::CatalogueFile> files = tools::read_catalogue_files(kSource + "/puzzles");
    tools::ExamplesTable table =
        tools::read_examples_table(kSource + "/puzzles/words/examples.tsv");
    tools::ExamplesInputs in{&files, &table};
    tools::ExamplesReport report = tools::check_examples(in);
    // A recomposed puzzle's new answers need rows: see tools/README.md.
    EXPECT_TRUE(report.passed()) << describe(report.issues);
    // Passing is not enough: the three slots have to add up to the number of answers, so 5 covered
    // out of 6 would fail.
    EXPECT_EQ(report.answers, report.covered[0] + report.covered[1] + report.covered[2]);
}

}  // namespace
