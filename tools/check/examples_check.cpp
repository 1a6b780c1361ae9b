/*
 * Checks that crossword answers have usable example sentences, and that the puzzle files repeat
 * those sentences as the table gives them. An answer is reduced to a few possible stems, and a
 * sentence uses it if one of its words starts with a stem. check_examples tests the table's rows
 * first, then walks the puzzles, counting coverage by difficulty and comparing each file's JSON
 * lists with the table. Findings are collected in one report, which print_examples_report writes
 * out.
 */
#include "tools/check/examples_check.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "game/puzzle_numbers.h"
#include "tools/check/utf8.h"
#include "tools/forms/catalogue_answers.h"

namespace tools {
namespace {

// The combining acute accent, which stands after the vowel it marks.
constexpr char32_t kStress = 0x301;

// Both cases are listed because example_fault tests the sentence as written, before any folding.
bool is_vowel(char32_t c) {
    return std::u32string_view(U"аеёиоуыэюяАЕЁИОУЫЭЮЯ").find(c) != std::u32string_view::npos;
}

// ё and Ё lie outside the two contiguous alphabet ranges in Unicode, so they are tested on their
// own.
bool is_letter(char32_t c) {
    return (c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'А' && c <= U'Я') || c == U'Ё';
}

// The sentence's words, lower case, ё read as е, stress marks dropped.
std::vector<std::u32string> words_of(std::u32string_view sentence) {
    std::vector<std::u32string> out;
    std::u32string word;
    for (char32_t c : sentence) {
        // Skipped before the letter test, so that a mark inside a word does not split it in two.
        if (c == kStress) {
            continue;
        }
        if (is_letter(c)) {
            word += fold_russian(c);
        } else if (!word.empty()) {
            out.push_back(std::move(word));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is built.
            word.clear();
        }
    }
    // A sentence that ends in a letter has no separator to close its last word.
    if (!word.empty()) {
        out.push_back(std::move(word));
    }
    return out;
}

bool ends_with(const std::u32string& s, std::u32string_view tail) {
    return s.size() >= tail.size() && std::u32string_view(s).substr(s.size() - tail.size()) == tail;
}

// The answer without its ending: a verb's infinitive ending and reflexive
// particle, then the vowels, й and ь that close it, never below two letters.
std::u32string stem_of(std::u32string s) {
    // None of these tails ends in another, so at most one can match. For писать, ть comes off here
    // and the loop below drops а, which leaves пис; мыть becomes мы and stays, being down to two
    // letters.
    for (std::u32string_view tail : {U"ться", U"тись", U"чься", U"ть", U"ти", U"чь"}) {
        if (ends_with(s, tail) && s.size() - tail.size() >= 2) {
            s.resize(s.size() - tail.size());
            break;
        }
    }
    // ё is not in the set because uses_answer folds the answer before taking its stems.
    while (s.size() > 2 &&
           std::u32string_view(U"аеиоуыэюяйь").find(s.back()) != std::u32string_view::npos) {
        s.pop_back();
    }
    return s;
}

// The stems an inflected form may start with.
std::vector<std::u32string> stems_of(const std::u32string& answer) {
    std::u32string stem = stem_of(answer);
    std::vector<std::u32string> out = {answer, stem};
    const std::size_t n = stem.size();
    // Drops a vowel that stands before the last letter: отец has е there, so отц is added and
    // matches отца.
    if (n >= 3 && (stem[n - 2] == U'о' || stem[n - 2] == U'е')) {
        out.push_back(stem.substr(0, n - 2) + stem[n - 1]);  // отец, отца
    }
    // The opposite case, a vowel that appears between two closing consonants: окно has the stem
    // окн, which gives окон and окен. Both vowels are tried, since the stem does not tell which
    // one is right.
    if (n >= 3 && !is_vowel(stem[n - 2]) && !is_vowel(stem[n - 1])) {
        for (char32_t v : {U'о', U'е'}) {
            out.push_back(stem.substr(0, n - 1) + v + stem[n - 1]);  // окно, окон
        }
    }
    static const std::pair<std::u32string_view, std::u32string_view> kChanges[] = {
        {U"г", U"ж"},  {U"г", U"з"},  {U"к", U"ч"},  {U"х", U"ш"},  {U"д", U"ж"},  {U"т", U"ч"},
        {U"т", U"щ"},  {U"з", U"ж"},  {U"с", U"ш"},  {U"ст", U"щ"}, {U"ск", U"щ"}, {U"б", U"бл"},
        {U"п", U"пл"}, {U"в", U"вл"}, {U"м", U"мл"}, {U"ф", U"фл"}};
    for (const auto& [from, to] : kChanges) {
        // The length test keeps at least two letters in front of the changed ending. With пис, n
        // is 3 and the one-letter с may change, giving пиш for пишу; a two-letter ending needs a
        // stem of four, as in пуст and пущ.
        if (n > from.size() + 1 && ends_with(stem, from)) {
            out.push_back(stem.substr(0, n - from.size()) + std::u32string(to));
        }
    }
    return out;
}

}  // namespace

bool uses_answer(std::string_view sentence, std::string_view answer) {
    // The answer is folded here and the sentence in words_of, so case and ё cannot keep the two
    // sides from matching.
    const std::vector<std::u32string> stems = stems_of(fold_russian(decode_utf8(answer)));
    for (const std::u32string& word : words_of(decode_utf8(sentence))) {
        for (const std::u32string& stem : stems) {
            if (word.starts_with(stem)) {
                return true;
            }
        }
    }
    return false;
}

// Returns the first fault found, so a row with several shows one at a time.
std::optional<std::string> example_fault(const ExampleSentence& row) {
    if (row.example.empty()) {
        return "no sentence";
    }
    if (row.example_en.empty()) {
        return "no translation";
    }
    std::u32string text = decode_utf8(row.example);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Testing i == 0 first keeps text[i - 1] within the text. A second mark in a row is a
        // fault too, as it follows a mark and not a vowel.
        if (text[i] == kStress && (i == 0 || !is_vowel(text[i - 1]))) {
            return "a stress mark follows no vowel";
        }
    }
    if (!uses_answer(row.example, row.answer)) {
        return "the sentence does not use the answer in any form";
    }
    return std::nullopt;
}

namespace {

// Compares four arrays of the definition with the table: accross_examples and down_examples, and
// the same keys with _en. Entry i belongs to word i of that direction, so order matters as well as
// content. The key's spelling "accross" must match the files.
void check_lists(const nlohmann::json& json, const PuzzleAnswers& p, const ExamplesTable& table,
                 std::vector<Issue>& issues) {
    for (bool across : {true, false}) {
        const std::vector<CluedAnswer>& words = across ? p.across : p.down;
        for (bool english : {false, true}) {
            std::string key =
                std::string(across ? "accross" : "down") + "_examples" + (english ? "_en" : "");
            auto fail = [&](const std::string& message) {
                issues.push_back({p.number, Fault::Example, key + ": " + message});
            };
            auto it = json.find(key);
            if (it == json.end() || !it->is_array()) {
                fail("missing; run crossword_forms apply");
                continue;
            }
            // The lengths must agree before the loop below, which indexes the array by word
            // position.
            if (it->size() != words.size()) {
                fail(std::to_string(it->size()) + " entries for " + std::to_string(words.size()) +
                     " words");
                continue;
            }
            for (std::size_t i = 0; i < words.size(); ++i) {
                const nlohmann::json& entry = (*it)[i];
                auto row = table.rows.find(words[i].answer);
                std::string expected;
                // Without a row the expected text stays empty. An empty entry is then accepted,
                // because check_examples reports the missing sentence itself; a non-empty one
                // falls through and is reported as different.
                if (row != table.rows.end()) {
                    expected = english ? row->second.example_en : row->second.example;
                } else if (entry.is_string() && entry.get<std::string>().empty()) {
                    continue;  // named once above
                }
                if (!entry.is_string() || entry.get<std::string>() != expected) {
                    fail(words[i].answer +
                         ": differs from examples.tsv; run crossword_forms apply");
                }
            }
        }
    }
}

}  // namespace

// Both pointers in the inputs must be set before the call: they default to null and are
// dereferenced here.
ExamplesReport check_examples(const ExamplesInputs& in) {
    ExamplesReport report;
    const ExamplesTable& table = *in.table;
    for (const std::string& p : table.problems) {
        // Number 0 marks an issue of the table rather than of a puzzle; the printer leaves the
        // number out for it.
        report.issues.push_back({0, Fault::Example, p});
    }
    for (const auto& [answer, row] : table.rows) {
        if (auto fault = example_fault(row)) {
            report.issues.push_back({0, Fault::Example, "examples.tsv: " + answer + ": " + *fault});
        }
    }
    for (const PuzzleAnswers& p : catalogue_answers(*in.files)) {
        // The band indexes covered and total, so the difficulty values must run from 0 to 2 in the
        // order the printer names them. A number without a band is counted as Hard.
        const int band = static_cast<int>(game::band_of(p.number).value_or(game::Difficulty::Hard));
        for (const auto* words : {&p.across, &p.down}) {
            for (const CluedAnswer& w : *words) {
                ++report.answers;
                // Counted per puzzle: an answer used in two puzzles adds two to the totals and,
                // without a row, gives two issues.
                ++report.total[band];
                if (table.rows.contains(w.answer)) {
                    ++report.covered[band];
                } else {
                    report.issues.push_back(
                        {p.number, Fault::Example, w.answer + " has no sentence in examples.tsv"});
                }
            }
        }
        for (const game::CatalogueFile& f : *in.files) {
            if (f.path != p.path) {
                continue;
            }
            // With exceptions turned off, text that does not parse gives a discarded value, which
            // is not an object and so is not compared.
            nlohmann::json json = nlohmann::json::parse(f.text, nullptr, false);
            if (json.is_object()) {
                check_lists(json, p, table, report.issues);
            }
        }
    }
    return report;
}

void print_examples_report(const ExamplesReport& report, std::ostream& out) {
    // The order must follow the indexes of covered and total.
    static constexpr const char* kNames[] = {"Easy", "Normal", "Hard"};
    out << "example sentences:";
    for (int d = 0; d < 3; ++d) {
        out << (d == 0 ? " " : ", ") << kNames[d] << ' ' << report.covered[d] << " of "
            << report.total[d];
    }
    out << '\n';
    for (const Issue& issue : report.issues) {
        out << "error: ";
        if (issue.puzzle_number != 0) {
            out << issue.puzzle_number << ": ";
        }
        out << fault_name(issue.fault) << ": " << issue.message << '\n';
    }
    out << (report.passed() ? "examples OK" : "examples FAILED") << " (" << report.issues.size()
        << " errors)\n";
}

}  // namespace tools
