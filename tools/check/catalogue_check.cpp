/*
 * Checks a whole catalogue of puzzles and prints what it found. The numbers present are compared
 * with the expected ones, then each readable puzzle goes through its own rules and its answers and
 * clues are gathered from the grid. Only after that do the checks across puzzles run: repeats,
 * spelling, levels and glosses. They share one report, in which issues fail the catalogue while
 * notes and review lists do not. The two readers at the end turn files on disk into input for the
 * checks.
 */
#include "tools/check/catalogue_check.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "game/puzzle_numbers.h"
#include "tools/check/catalogue_table.h"
#include "tools/check/gloss_dictionary.h"
#include "tools/check/grid_rules.h"
#include "tools/check/puzzle_grid.h"
#include "tools/check/russian_dictionary.h"
#include "tools/check/same_gloss.h"
#include "tools/check/transliteration.h"
#include "tools/check/utf8.h"
#include "tools/compose/word_list.h"

namespace tools {
namespace {

// One placed answer in UTF-8 with its clue. An answer used in two puzzles has two of these, so
// levels and glosses are counted per use, while spelling is judged once per distinct answer.
struct Clued {
    int puzzle_number;
    std::string answer;
    std::string clue;
};

std::string join_numbers(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        out += (out.empty() ? "" : ", ") + std::to_string(n);
    }
    return out;
}

void append(std::vector<Issue>& to, const std::vector<Issue>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Files at most one issue per distinct answer, however many puzzles use it. The allow list turns a
// would-be issue into a note that carries its reason.
void check_spelling(const std::map<std::string, std::vector<int>>& answers,
                    const RussianDictionary& russian, const ReviewList& allow,
                    CatalogueReport& report) {
    for (const auto& [answer, numbers] : answers) {
        SpellingVerdict v = russian.judge(answer);
        // A dictionary form passes at once. If it is on the allow list as well, a note says the
        // entry is superfluous.
        if (v.spelling == Spelling::Lemma) {
            if (allow.contains(answer)) {
                report.notes.push_back("allow list: " + answer +
                                       " needs no entry, the dictionary knows it");
            }
            continue;
        }
        std::string stems;
        for (const std::string& s : v.stems) {
            stems += (stems.empty() ? "" : ", ") + s;
        }
        // This wording goes into both the note and the issue, so an allowed word still shows what
        // the dictionary said of it.
        std::string found = v.spelling == Spelling::InflectedForm ? "a form of " + stems
                            : v.spelling == Spelling::CapitalisedOnly
                                ? "known only as " + v.accepted_form
                                : "unknown to the dictionary";
        if (auto it = allow.reasons.find(answer); it != allow.reasons.end()) {
            report.notes.push_back("allowed: " + answer + " (" + found + "): " + it->second);
            continue;
        }
        // A word known only with a capital letter is filed as not in the dictionary, together with
        // unknown words. Only inflected forms get the other fault.
        Fault fault = v.spelling == Spelling::InflectedForm ? Fault::NotDictionaryForm
                                                            : Fault::NotInDictionary;
        // The list of numbers is never empty, because an answer enters the map together with its
        // first puzzle. It is in ascending order, so the issue goes to the lowest number.
        report.issues.push_back(
            {numbers.front(), fault,
             answer + " is " + found + " (puzzles " + join_numbers(numbers) + ")"});
    }
    // The opposite direction: entries of the allow list that no gathered answer uses.
    for (const auto& [answer, reason] : allow.reasons) {
        if (!answers.contains(answer)) {
            report.notes.push_back("allow list: " + answer + " is in no puzzle");
        }
    }
}

void check_repeats(const std::map<std::string, std::vector<int>>& answers,
                   const ReviewList& repeats, CatalogueReport& report) {
    for (const auto& [answer, numbers] : answers) {
        // A number is stored for each placement, so an answer placed twice in one puzzle counts as
        // repeated too.
        if (numbers.size() < 2) {
            continue;
        }
        if (auto it = repeats.reasons.find(answer); it != repeats.reasons.end()) {
            report.notes.push_back("repeated in " + join_numbers(numbers) + ": " + answer + ": " +
                                   it->second);
        } else {
            // The issue goes to the second use, where the repetition starts: for 1002, 1007, 2003
            // that is 1007.
            report.issues.push_back({numbers[1], Fault::Repeated,
                                     answer + " is used in puzzles " + join_numbers(numbers)});
        }
    }
    for (const auto& [answer, reason] : repeats.reasons) {
        auto it = answers.find(answer);
        if (it == answers.end() || it->second.size() < 2) {
            report.notes.push_back("repeat list: " + answer + " is not repeated");
        }
    }
}

}  // namespace

// The catalogue pointer must be set, as it is used without a check. The dictionaries may be null
// and the levels empty, which skips their checks.
CatalogueReport check_catalogue(const CatalogueCheckInputs& in) {
    CatalogueReport report;
    append(report.issues, in.allow_list.problems);
    append(report.issues, in.repeat_list.problems);
    std::vector<int> expected = catalogue_numbers();
    for (int n : in.catalogue->puzzle_numbers()) {
        // The binary search needs ascending numbers, which catalogue_numbers() gives as long as
        // its table is in order.
        if (!std::binary_search(expected.begin(), expected.end(), n)) {
            report.issues.push_back({n, Fault::UnexpectedPuzzle, "not a catalogue number"});
        }
    }
    std::vector<int> present = in.catalogue->puzzle_numbers();
    std::map<std::string, std::vector<int>> answers;
    std::vector<Clued> clued;
    // Walks the expected numbers, not the present ones, so a puzzle with an unexpected number is
    // reported above but its content is not examined. The ascending walk also puts the numbers
    // stored per answer in order.
    for (int n : expected) {
        if (!std::binary_search(present.begin(), present.end(), n)) {
            report.issues.push_back({n, Fault::MissingPuzzle, "no definition file"});
            continue;
        }
        auto definition = in.catalogue->get_puzzle_definition(n);
        if (!definition) {
            report.issues.push_back({n, Fault::Unreadable, "the definition cannot be read"});
            continue;
        }
        append(report.issues, check_grid_rules(*definition));
        append(report.issues, check_table_rules(*definition));
        append(report.issues, check_same_glosses(*definition));
        std::vector<Issue> ignored;  // already reported by the grid rules
        auto grid = grid_of(*definition, ignored);
        // Without a grid there are no answers to gather, so this puzzle takes no part in the later
        // checks.
        if (!grid) {
            continue;
        }
        auto collect = [&](const std::vector<GridWord>& words,
                           const std::vector<std::string>& clues) {
            // Words and clues are paired by position. If the clue list is shorter than the word
            // list, the remaining words get an empty clue instead of a read past the end.
            for (std::size_t i = 0; i < words.size(); ++i) {
                std::string answer = encode_utf8(words[i].answer);
                answers[answer].push_back(n);
                clued.push_back({n, answer, i < clues.size() ? clues[i] : std::string()});
            }
        };
        collect(grid->across, definition->accross_clue_list);
        collect(grid->down, definition->down_clue_list);
    }
    check_repeats(answers, in.repeat_list, report);
    if (in.russian != nullptr) {
        check_spelling(answers, *in.russian, in.allow_list, report);
    }
    if (!in.levels.empty()) {
        for (const Clued& c : clued) {
            // A number that belongs to no difficulty is counted as hard.
            std::string difficulty(game::difficulty_folder(
                game::band_of(c.puzzle_number).value_or(game::Difficulty::Hard)));
            auto it = in.levels.find(c.answer);
            std::string level = it == in.levels.end() ? "" : it->second;
            ++report.level_mix[difficulty][level];
            // An answer on no list has an empty level and gets rank 5 for the comparison with its
            // band.
            int rank = level.empty() ? 5 : cefr_rank(level);
            if (rank > cefr_rank(cefr_band(difficulty))) {
                // The clue field carries the level here, and print_report reads it back that way,
                // with empty meaning "in no list".
                report.above_band.push_back({c.puzzle_number, c.answer, level});
            }
        }
    }
    // Needs no dictionary, so it runs on every call. The answer is decoded first because the check
    // works on characters, not UTF-8 bytes.
    for (const Clued& c : clued) {
        if (!word_spelling_out(c.clue, decode_utf8(c.answer)).empty()) {
            report.spelled_out.push_back({c.puzzle_number, c.answer, c.clue});
        }
    }
    if (in.glosses != nullptr) {
        for (const Clued& c : clued) {
            // Counts every clue, so confirmed plus unconfirmed always equals this total.
            ++report.glosses_checked;
            if (in.glosses->confirming_headword(c.clue, c.answer).empty()) {
                report.unconfirmed.push_back({c.puzzle_number, c.answer, c.clue});
            } else {
                ++report.glosses_confirmed;
            }
        }
    }
    return report;
}

// Prints notes first, then the lists to review, then the errors, so the verdict is the last line.
void print_report(const CatalogueReport& report, std::ostream& out) {
    for (const std::string& note : report.notes) {
        out << "note: " << note << '\n';
    }
    // The condition also keeps the percentage from dividing by zero. That percentage is rounded
    // down: 2 of 3 shows as 66%.
    if (report.glosses_checked > 0) {
        out << "glosses: the English-Russian dictionary confirms " << report.glosses_confirmed
            << " of " << report.glosses_checked << " clues ("
            << (100 * report.glosses_confirmed / report.glosses_checked) << "%); to review:\n";
        for (const UnconfirmedGloss& u : report.unconfirmed) {
            out << "  " << u.puzzle_number << "  " << u.answer << "  \"" << u.clue << "\"\n";
        }
    }
    if (!report.spelled_out.empty()) {
        out << "clues that may spell out their answer in Latin letters, to review:\n";
        for (const UnconfirmedGloss& u : report.spelled_out) {
            out << "  " << u.puzzle_number << "  " << u.answer << "  \"" << u.clue << "\"\n";
        }
    }
    if (!report.level_mix.empty()) {
        out << "levels (CEFR) of the answers:\n";
        // Named in order of difficulty, since the map itself would put hard before normal.
        for (const char* difficulty : {"easy", "normal", "hard"}) {
            auto it = report.level_mix.find(difficulty);
            if (it == report.level_mix.end()) {
                continue;
            }
            int total = 0;
            for (const auto& [level, n] : it->second) {
                total += n;
            }
            out << "  " << difficulty << " (up to " << cefr_band(difficulty) << "):";
            for (const auto& [level, n] : it->second) {
                // Adding half the total rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3
                // = 67. The total is at least 1, because a difficulty enters the map only when an
                // answer is counted.
                out << ' ' << (level.empty() ? "none" : level) << ' ' << n << " ("
                    << (100 * n + total / 2) / total << "%)";
            }
            out << '\n';
        }
        if (!report.above_band.empty()) {
            out << "answers above their difficulty's band, to review:\n";
            for (const UnconfirmedGloss& u : report.above_band) {
                out << "  " << u.puzzle_number << "  " << u.answer << "  "
                    << (u.clue.empty() ? "in no list" : u.clue) << '\n';
            }
        }
    }
    for (const Issue& issue : report.issues) {
        out << "error: ";
        // Number 0 marks an issue that belongs to no single puzzle, so no number is printed.
        if (issue.puzzle_number != 0) {
            out << issue.puzzle_number << ": ";
        }
        out << fault_name(issue.fault) << ": " << issue.message << '\n';
    }
    out << (report.passed() ? "catalogue OK" : "catalogue FAILED") << " (" << report.issues.size()
        << " errors)\n";
}

std::map<std::string, std::string> read_levels(const std::vector<std::string>& list_paths) {
    std::map<std::string, std::string> levels;
    for (const std::string& path : list_paths) {
        for (const WordEntry& e : read_word_list(path)) {
            // emplace keeps an existing entry, so when an answer is in several lists the earliest
            // path decides its level.
            levels.emplace(e.answer, e.cefr);
        }
    }
    return levels;
}

std::vector<game::CatalogueFile> read_catalogue_files(const std::string& puzzles_dir) {
    namespace fs = std::filesystem;
    std::vector<game::CatalogueFile> files;
    for (const char* level : {"easy", "normal", "hard"}) {
        fs::path dir = fs::path(puzzles_dir) / level;
        if (!fs::is_directory(dir)) {
            continue;
        }
        // The iterator promises no order, so callers must not rely on the order of files within a
        // folder.
        for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
            if (e.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(e.path());
            std::ostringstream text;
            text << in.rdbuf();
            // The name is kept relative with a forward slash, as "easy/1001.json", whatever the
            // platform's separator.
            files.push_back({std::string(level) + "/" + e.path().filename().string(), text.str()});
        }
    }
    return files;
}

}  // namespace tools
