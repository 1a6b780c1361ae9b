/*
 * Gathers the words of the recorded puzzles into lists sorted three ways and turns a list into
 * rows with headings. The constructor reads the record and the catalogue, keeps the words in
 * puzzle order, then makes a sorted copy and counts the different words from it. The due list, the
 * strengths and the due count stay empty until add_memory joins the scheduler's state to those
 * words or to the lexicon. Rows refer to words by index, so they only make sense beside the list
 * of the same order.
 */
#include "game/words/word_book.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "game/catalogue/catalogue.h"
#include "game/memory/word_memory.h"
#include "game/puzzle_numbers.h"
#include "game/words/lexicon.h"

namespace game {

namespace {

// An entry counts only if the whole of it parses as a puzzle number: "12" is kept, "12x" is not,
// as parsing stops before its end. The set drops repeats and hands the numbers back in ascending
// order.
std::set<int> recorded_puzzles(const std::vector<std::string>& record) {
    std::set<int> out;
    for (const std::string& e : record) {
        int n = 0;
        auto [end, ec] = std::from_chars(e.data(), e.data() + e.size(), n);
        if (ec == std::errc() && end == e.data() + e.size() && is_puzzle_number(n)) out.insert(n);
    }
    return out;
}

// The capital of a word's first letter, for the headings of the А to Я list.
std::string first_capital(const std::string& word) {
    if (word.size() < 2) return word.substr(0, 1);
    auto b0 = static_cast<unsigned char>(word[0]);
    auto b1 = static_cast<unsigned char>(word[1]);
    // Two UTF-8 bytes carry 5 and 6 bits of the code point. For я, bytes D1 8F, that is 0x11 << 6
    // | 0x0F = 0x44F; less 0x20 it is 0x42F, written back below as D0 AF, Я.
    unsigned cp = ((b0 & 0x1fu) << 6) | (b1 & 0x3fu);
    if ((b0 & 0xe0u) != 0xc0u) return word.substr(0, 1);
    if (cp >= 0x430 && cp <= 0x44f) {
        cp -= 0x20;
    } else if (cp == 0x451) {
        // ё lies outside the run from а to я, and its capital is 0x50 below it, not 0x20.
        cp = 0x401;
    }
    std::string out;
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
    return out;
}

}  // namespace

WordBook::WordBook(const Catalogue& catalogue, const std::vector<std::string>& record) {
    for (int number : recorded_puzzles(record)) {
        auto definition = catalogue.get_puzzle_definition(number);
        if (!definition) continue;
        themes_[number] = definition->theme;
        for (LearnerWord& w : puzzle_words(*definition))
            by_puzzle_.push_back(std::move(w));
    }
    // Answers are typed with е for ё, so their code points run in the
    // alphabet's order. The words are sorted by index and copied once.
    std::vector<std::size_t> order(by_puzzle_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Being stable, the sort leaves a word met in puzzles 3 and 7 with its entry from 3 first.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return by_puzzle_[a].word < by_puzzle_[b].word;
    });
    alphabet_.reserve(order.size());
    for (std::size_t i : order)
        alphabet_.push_back(by_puzzle_[i]);
    // Equal words are neighbours after the sort, so counting the places where the word changes
    // counts the different words.
    for (std::size_t i = 0; i < alphabet_.size(); ++i) {
        if (i == 0 || alphabet_[i].word != alphabet_[i - 1].word) ++met_;
    }
}

const std::vector<LearnerWord>& WordBook::words(WordOrder order) const {
    switch (order) {
        case WordOrder::Alphabet:
            return alphabet_;
        case WordOrder::DueFirst:
            return due_first_;
        case WordOrder::ByPuzzle:
            break;
    }
    return by_puzzle_;
}

void WordBook::add_memory(const WordMemory& memory, const Lexicon& lexicon, int today) {
    // The keys are views into by_puzzle_, which must not change while this map is in use. emplace
    // keeps the first entry, so a word met twice shows its data from the lower puzzle number.
    std::map<std::string_view, const LearnerWord*> known;
    for (const LearnerWord& w : by_puzzle_)
        known.emplace(w.word, &w);
    struct Entry {
        int due;
        double recall;
        LearnerWord word;
    };
    std::vector<Entry> entries;
    strengths_.clear();
    due_count_ = 0;
    // A word found in neither the puzzles nor the lexicon still gets a strength and can count as
    // due, but has no entry in the list for want of learner data.
    for (const auto& [word, state] : memory.words()) {
        WordStrength s{memory.recall(word, today), state.card.due - today};
        strengths_.emplace(word, s);
        if (s.due_in <= 0) ++due_count_;
        if (auto it = known.find(word); it != known.end()) {
            entries.push_back({state.card.due, s.recall, *it->second});
        } else if (const LexiconWord* l = lexicon.find(word)) {
            // Met only in practice: it counts among the words met.
            entries.push_back({state.card.due, s.recall, l->learner});
            ++met_;
        }
    }
    // Earliest due day first; on the same day, the word least likely to be recalled leads.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.due != b.due) return a.due < b.due;
        return a.recall < b.recall;
    });
    due_first_.clear();
    for (Entry& e : entries)
        due_first_.push_back(std::move(e.word));
}

const WordStrength* WordBook::strength(const std::string& word) const {
    auto it = strengths_.find(word);
    return it == strengths_.end() ? nullptr : &it->second;
}

std::string strength_text(const WordStrength& s) {
    // A recall of 0.824 is rounded to 82%.
    std::string out = "recall " + std::to_string(std::lround(s.recall * 100)) + "%";
    if (s.due_in <= 0) return out + " · due today";
    if (s.due_in == 1) return out + " · due tomorrow";
    return out + " · due in " + std::to_string(s.due_in) + " days";
}

std::string WordBook::puzzle_title(int puzzle) const {
    static constexpr const char* kDifficulty[] = {"Easy", "Normal", "Hard"};
    ShownNumber s = shown_number(puzzle);
    std::string title = s.difficulty >= 0 ? kDifficulty[s.difficulty] : "Puzzle";
    title += " " + std::to_string(s.shown);
    auto it = themes_.find(puzzle);
    if (it != themes_.end() && !it->second.empty()) title += " · " + it->second;
    return title;
}

// A heading is added only when it differs from the one before, which relies on the list being
// grouped already. By due day, words due now come before the rest, so each of the two headings
// appears at most once.
std::vector<WordBookRow> WordBook::rows(WordOrder order) const {
    const auto& list = words(order);
    std::vector<WordBookRow> out;
    out.reserve(list.size() + themes_.size());
    std::string last;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string heading;
        if (order == WordOrder::ByPuzzle) {
            heading = puzzle_title(list[i].puzzle);
        } else if (order == WordOrder::Alphabet) {
            heading = first_capital(list[i].word);
        } else {
            const WordStrength* s = strength(list[i].word);
            // A word without a strength goes with the later ones.
            heading = s && s->due_in <= 0 ? "Due now" : "Coming back later";
        }
        if (i == 0 || heading != last) {
            out.push_back({true, heading, 0});
            last = std::move(heading);
        }
        out.push_back({false, {}, i});
    }
    return out;
}

std::string met_text(std::size_t met) {
    if (met == 0) return "No words yet";
    return std::to_string(met) + (met == 1 ? " word met" : " words met");
}

}  // namespace game
