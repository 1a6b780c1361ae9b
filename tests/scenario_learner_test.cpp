// The learner's side of the game as a player meets it: the review of a
// solved puzzle, words heard with a tap, and the word book.
#include <cstdio>
#include <optional>
#include <set>

#include "game/catalogue/catalogue.h"
#include "game/global.h"
#include "game/words/learner_word.h"
#include "scenario_support.h"

namespace {

using scenario::json;

std::vector<game::LearnerWord> words_of(int puzzle) {
    auto d = game::Catalogue().get_puzzle_definition(puzzle);
    return d ? game::puzzle_words(*d) : std::vector<game::LearnerWord>{};
}

// `open`: the entry whose sentence shows, if any.
json as_dump(const std::vector<game::LearnerWord>& words,
             std::optional<std::size_t> open = std::nullopt) {
    json out = json::array();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        out.push_back(json{{"word", w.word},
                           {"form", w.form},
                           {"gloss", w.gloss},
                           {"note", w.note},
                           {"example", w.example},
                           {"example_en", w.example_en},
                           {"open", open == i},
                           {"puzzle", w.puzzle}});
    }
    return out;
}

using fixture::learner_puzzle;

void solve(fixture::Game& g) {
    auto& cw = g.crossword();
    for (std::size_t i = 0; i < cw.squares().size(); ++i) {
        g.tap_square(i);
        cw._key_press(g.square(i).get_letter());
        g.frames();
    }
    g.frames(5);
}

TEST(ScenarioLearner, ReviewShowsEachWordAsReadAndSpeaksTheOneTapped) {
    fixture::Game g(learner_puzzle());
    g.start(2001);
    g.frames();
    solve(g);
    g.platform.take_spoken();  // the words said by their cards as they locked
    auto& popup = *g.crossword().LevelCompletePopup_;
    ASSERT_TRUE(popup.visible());
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& w : popup.words())
        shown.emplace_back(w.form, w.note);
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, std::string>>{
                         {"орёл", "m."}, {"оса́", "f."}, {"лес", ""}}));

    g.tap(*popup.word_centre(1));
    EXPECT_EQ(g.platform.take_spoken(), std::vector<std::string>{"оса́"});
    EXPECT_EQ(popup.note(), "");
    EXPECT_TRUE(popup.visible());

    // The sound switch governs speech, and a platform without a voice says so.
    g.game.global().set_sound(false);
    g.tap(*popup.word_centre(0));
    EXPECT_TRUE(g.platform.take_spoken().empty());
    EXPECT_EQ(popup.note(), "Sound is off: turn it on to hear the words.");
    g.game.global().set_sound(true);
    g.platform.set_voice(false);
    g.tap(*popup.word_centre(0));
    EXPECT_EQ(popup.note(), "No Russian voice on this device.");
    g.platform.set_voice(true);
    g.tap(*popup.word_centre(0));
    EXPECT_EQ(g.platform.take_spoken(), std::vector<std::string>{"орёл"});
    EXPECT_EQ(popup.note(), "");
}

TEST(ScenarioLearner, SpokenListsTheWordsTappedSinceTheLastDump) {
    scenario::DataDir dir;
    auto words = words_of(1001);
    ASSERT_GE(words.size(), 2u);
    auto r = scenario::run(
        dir,
        scenario::solve_script(1001) + "wait 0.1\ndump\ndump\ntap-word 1\ntap-word 0\ndump\ndump\n",
        scenario::puzzle(1001));
    ASSERT_EQ(r.code, 0) << r.err;
    // The first dump holds what the word cards said while the puzzle was solved.
    EXPECT_EQ(r.dumps[0]["popups"], json::array({"LevelCompletePopup"}));
    EXPECT_EQ(r.dumps[1]["spoken"], json::array());
    EXPECT_EQ(r.dumps[2]["spoken"], (json{words[1].form, words[0].form}));
    EXPECT_EQ(r.dumps[3]["spoken"], json::array());

    // A fresh folder: the one above holds the solved board, which the solve
    // script would type over.
    scenario::DataDir fresh;
    auto off = scenario::run(fresh, scenario::solve_script(1001) + "tap-word 99\n",
                             scenario::puzzle(1001));
    EXPECT_EQ(off.code, 2);
    EXPECT_NE(off.err.find("no word 99"), std::string::npos) << off.err;
}

// The review of the puzzle with the most words, on the shapes a player has:
// every row keeps a finger's height and the buttons theirs, the popup stays
// centred below the balance, and tap-word scrolls a row into view as a drag
// would, then taps it.
TEST(ScenarioLearner, ReviewScrollsToEveryWordAtAFingersSizeOnEveryShape) {
    struct Shape {
        const char* window;
        float finger;  // points
    };
    const Shape shapes[] = {
        {"390x844", 44}, {"320x568", 40}, {"844x390", 40}, {"820x1180", 44}, {"1280x800", 40}};
    auto words = words_of(1010);
    ASSERT_EQ(words.size(), 20u);
    ASSERT_FALSE(words[19].example.empty());
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.window);
        scenario::DataDir dir;
        app::Options o = scenario::puzzle(1010);
        std::sscanf(shape.window, "%dx%d", &o.window_width, &o.window_height);
        auto r = scenario::run(dir,
                               scenario::solve_script(1010) +
                                   "wait 2\ndump\ndump\ntap-word 19\ndump\ntap-word 0\ndump\n",
                               o);
        ASSERT_EQ(r.code, 0) << r.err;
        ASSERT_EQ(r.dumps.size(), 4u);
        const json& d = r.dumps[1];
        const float k = d["view"]["scale"];
        const json& review = d["review"];
        ASSERT_EQ(review["words"].size(), words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(review["words"][i]["form"], words[i].form);
            // With the sentence that the word book shows for it.
            EXPECT_EQ(review["words"][i]["example"], words[i].example) << i;
            EXPECT_EQ(review["words"][i]["example_en"], words[i].example_en) << i;
            EXPECT_GE(review["words"][i]["rect"]["height"].get<float>() * k, shape.finger) << i;
            EXPECT_GE(review["words"][i]["rect"]["width"].get<float>() * k, shape.finger) << i;
        }
        // The list is longer than its view: the first row shows, the last not.
        EXPECT_GT(review["max_scroll"].get<float>(), 0);
        EXPECT_EQ(review["words"][0]["in_view"], true);
        EXPECT_EQ(review["words"][19]["in_view"], false);
        for (const char* name : {"LCCCloseButton", "LCCBackButton"}) {
            const json& b = d["controls"][name]["rect"];
            EXPECT_GE(b["width"].get<float>() * k, shape.finger) << name;
            EXPECT_GE(b["height"].get<float>() * k, shape.finger) << name;
        }
        const json& p = d["controls"]["LevelCompletePopup"]["rect"];
        const float cx = p["x"].get<float>() + p["width"].get<float>() / 2;
        const float cy = p["y"].get<float>() + p["height"].get<float>() / 2;
        EXPECT_NEAR(cx, d["view"]["width"].get<float>() / 2, 1);
        EXPECT_NEAR(cy, d["view"]["height"].get<float>() / 2, 1);
        // The balance stays in view above it, for the coins that fly to it.
        const json& coins = d["controls"]["CoinsButton"]["rect"];
        EXPECT_GE(p["y"].get<float>(), coins["y"].get<float>() + coins["height"].get<float>());

        const json& last = r.dumps[2];
        EXPECT_EQ(last["spoken"], json{words[19].form});
        EXPECT_EQ(last["review"]["words"][19]["in_view"], true);
        EXPECT_EQ(last["review"]["scroll"], last["review"]["max_scroll"]);
        EXPECT_EQ(last["popups"], json::array({"LevelCompletePopup"}));
        const json& back = r.dumps[3];
        EXPECT_EQ(back["spoken"], json{words[0].form});
        EXPECT_EQ(back["review"]["scroll"], 0);
    }
}

std::set<std::string> file_names(const scenario::DataDir& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        out.insert(e.path().filename().string());
    return out;
}

// The book's entries without what the memory of words adds to them (each
// word's recall and days to its due day), which these tests do not follow.
json book_words(const json& dump) {
    json out = dump["words"];
    for (json& w : out) {
        w.erase("recall");
        w.erase("due_in");
        w.erase("in_view");
    }
    return out;
}

TEST(ScenarioLearner, WordBookListsTheSolvedPuzzlesInEitherOrderAndWritesNothing) {
    scenario::DataDir dir;
    ASSERT_EQ(
        scenario::run(dir, scenario::solve_script(1001) + "wait 0.5\n", scenario::puzzle(1001))
            .code,
        0);
    ASSERT_EQ(
        scenario::run(dir, scenario::solve_script(1002) + "wait 0.5\n", scenario::puzzle(1002))
            .code,
        0);
    // A Home start between, so that the record and the daily files are as a
    // player leaves them.
    ASSERT_EQ(scenario::run(dir, "wait 1.1\n").code, 0);

    auto r = scenario::run(dir,
                           "press MenuButton\ndump\npress WordsButton\ndump\n"
                           "press AlphabetButton\ntap-word 0\ndump\n"
                           "press ByPuzzleButton\ndump\n"
                           "drag 270 900 270 300 0.3\nwait 1\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    auto by_puzzle = words_of(1001);
    for (auto& w : words_of(1002))
        by_puzzle.push_back(w);
    auto alphabet = by_puzzle;
    std::stable_sort(alphabet.begin(), alphabet.end(),
                     [](const auto& a, const auto& b) { return a.word < b.word; });
    std::set<std::string> distinct;
    for (const auto& w : by_puzzle)
        distinct.insert(w.word);

    const json& book = r.dumps[1];
    EXPECT_EQ(book["screen"], "Words");
    EXPECT_EQ(book["popups"], json::array());
    EXPECT_EQ(book_words(book), as_dump(by_puzzle));
    EXPECT_EQ(book["controls"]["WordsCountLabel"]["text"],
              std::to_string(distinct.size()) + " words met");
    // A tapped word opens its sentence, if it has one.
    EXPECT_EQ(book_words(r.dumps[2]),
              as_dump(alphabet,
                      alphabet[0].example.empty() ? std::nullopt : std::optional<std::size_t>(0)));
    EXPECT_EQ(r.dumps[2]["spoken"], json{alphabet[0].form});
    EXPECT_EQ(book_words(r.dumps[3]), as_dump(by_puzzle));
    // A drag scrolls the list and speaks nothing; the first word has gone
    // out of view.
    EXPECT_EQ(r.dumps[4]["spoken"], json::array());
    EXPECT_EQ(r.dumps[3]["words"][0]["in_view"], true);
    EXPECT_EQ(r.dumps[4]["words"][0]["in_view"], false);
    // tap-word drags it back into view first, as a player would, then taps.
    auto scrolled = scenario::run(dir,
                                  "press MenuButton\npress WordsButton\n"
                                  "drag 270 900 270 300 0.3\nwait 1\ntap-word 0\ndump\n");
    ASSERT_EQ(scrolled.code, 0) << scrolled.err;
    EXPECT_EQ(scrolled.dumps[0]["words"][0]["in_view"], true);
    EXPECT_EQ(scrolled.dumps[0]["spoken"], json{by_puzzle[0].form});
    // The files are as the Home start left them, and no other file appeared.
    EXPECT_EQ(r.dumps[0]["files"], r.dumps[4]["files"]);
    std::set<std::string> names;
    for (const auto& [name, value] : r.dumps[0]["files"].items())
        names.insert(name);
    // Besides the memory of the words met in the two puzzles.
    names.insert("word_memory.save");
    EXPECT_EQ(file_names(dir), names);
}

TEST(ScenarioLearner, AWordOpensItsSentenceWhichIsHeardOnRequest) {
    scenario::DataDir dir;
    ASSERT_EQ(
        scenario::run(dir, scenario::solve_script(1013) + "wait 0.5\n", scenario::puzzle(1013))
            .code,
        0);
    ASSERT_EQ(scenario::run(dir, "wait 1.1\n").code, 0);
    auto words = words_of(1013);
    ASSERT_GE(words.size(), 2u);
    ASSERT_FALSE(words[0].example.empty());
    ASSERT_FALSE(words[1].example.empty());
    auto r = scenario::run(dir,
                           "press MenuButton\npress WordsButton\ntap-word 0\ndump\n"
                           "tap-example 0\ndump\ntap-word 1\ndump\ntap-word 0\n"
                           "tap-word 2\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The word is spoken as before; its sentence only when asked for.
    EXPECT_EQ(r.dumps[0]["spoken"], json{words[0].form});
    EXPECT_EQ(book_words(r.dumps[0]), as_dump(words, 0));
    EXPECT_EQ(r.dumps[1]["spoken"], json{words[0].example});
    // One sentence shows at a time, and the rows below it stay where a tap finds them.
    EXPECT_EQ(r.dumps[2]["spoken"], json{words[1].form});
    EXPECT_EQ(book_words(r.dumps[2]), as_dump(words, 1));
    EXPECT_EQ(r.dumps[3]["spoken"], (json{words[0].form, words[2].form}));
    EXPECT_EQ(book_words(r.dumps[3]), as_dump(words, 2));

    auto closed = scenario::run(dir, "press MenuButton\npress WordsButton\ntap-example 0\n");
    EXPECT_EQ(closed.code, 2);
    EXPECT_NE(closed.err.find("the sentence of word 0 is not shown"), std::string::npos)
        << closed.err;
}

TEST(ScenarioLearner, BackFromTheWordBookStartsHomeAsAlways) {
    scenario::DataDir dir;
    ASSERT_EQ(scenario::run(dir, "wait 1.1\n").code, 0);
    for (const char* leave : {"back", "press WordsBackButton"}) {
        auto r = scenario::run(dir, std::string("press MenuButton\npress WordsButton\ndump\n") +
                                        leave + "\nframes 1\ndump\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.dumps[0]["screen"], "Words");
        EXPECT_EQ(r.dumps[0]["words"], json::array());
        EXPECT_EQ(r.dumps[0]["controls"]["WordsCountLabel"]["text"], "No words yet");
        const json& home = r.dumps[1];
        EXPECT_EQ(home["screen"], "Home") << leave;
        EXPECT_EQ(home["popups"], json::array()) << leave;
        // The Home start ran again from its first step.
        EXPECT_EQ(home["console"], (json{"There is no video ad setting!", "no saved puzzle"}))
            << leave;
    }
}

TEST(ScenarioLearner, WordBookFollowsTheSoundSwitch) {
    scenario::DataDir dir;
    ASSERT_EQ(
        scenario::run(dir, scenario::solve_script(1001) + "wait 0.5\n", scenario::puzzle(1001))
            .code,
        0);
    auto r = scenario::run(dir,
                           "wait 1.1\npress DRCCloseButton\npress MenuButton\n"
                           "press SoundCheckButton\npress WordsButton\ntap-word 0\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(r.dumps[0]["global"]["sound"]);
    EXPECT_EQ(r.dumps[0]["spoken"], json::array());
    EXPECT_EQ(r.dumps[0]["controls"]["WordsNoteLabel"]["text"],
              "Sound is off: turn it on to hear the words.");
}

}  // namespace
