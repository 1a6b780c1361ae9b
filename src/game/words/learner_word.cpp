/*
 * Builds the learner's view of a puzzle's answers. The answers come from the placed words or, with
 * a prebuilt grid, are spelled out from its squares; each is then joined by position with its
 * clue, form, note and example. Across words are added before down words. The position in the list
 * is the link between these parallel lists, so no step may drop or reorder an answer.
 */
#include "game/words/learner_word.h"

#include <map>

#include "game/catalogue/puzzle_definition.h"
#include "game/words/learner_form.h"

namespace game {

namespace {

// Lets the optional lists be shorter than the answers. The static empty string keeps the returned
// reference valid when the index is past the end.
const std::string& at_or_empty(const std::vector<std::string>& list, std::size_t i) {
    static const std::string kNone;
    return i < list.size() ? list[i] : kNone;
}

// A prebuilt grid names its words only through its squares.
std::vector<std::string> layout_answers(const GridLayout& layout, bool across, std::size_t count) {
    // One map per word, from the letter's index to its text. The map sorts by index, so the
    // squares may come in any order.
    std::vector<std::map<int, std::string>> letters(count);
    for (const LayoutSquare& s : layout.squares) {
        int number = across ? s.accross_word_number : s.down_word_number;
        int index = across ? s.accross_word_index : s.down_word_index;
        // Word numbers count from 1 and the vector from 0, so word 3 fills slot 2. A number below
        // 1 or above the count of clues is skipped.
        if (number < 1 || static_cast<std::size_t>(number) > count) continue;
        letters[static_cast<std::size_t>(number - 1)][index] = s.label_text;
    }
    std::vector<std::string> out;
    // A word that no square names still yields an empty answer, which keeps later answers aligned
    // with their clues.
    for (const auto& word : letters) {
        std::string answer;
        for (const auto& [index, letter] : word)
            answer += letter;
        out.push_back(std::move(answer));
    }
    return out;
}

}  // namespace

LearnerWord learner_word(std::string answer, std::string gloss, const std::string& form,
                         std::string note, int puzzle) {
    LearnerWord w;
    // This has to come before the answer is moved from on the next line.
    w.form = shown_form(answer, form);
    w.word = std::move(answer);
    w.gloss = std::move(gloss);
    w.note = std::move(note);
    w.puzzle = puzzle;
    return w;
}

std::vector<LearnerWord> puzzle_words(const PuzzleDefinition& d) {
    std::vector<LearnerWord> out;
    auto add = [&](bool across) {
        const auto& clues = across ? d.accross_clue_list : d.down_clue_list;
        const auto& forms = across ? d.accross_forms : d.down_forms;
        const auto& notes = across ? d.accross_notes : d.down_notes;
        const auto& examples = across ? d.accross_examples : d.down_examples;
        const auto& examples_en = across ? d.accross_examples_en : d.down_examples_en;
        std::vector<std::string> answers;
        if (d.grid_layout) {
            answers = layout_answers(*d.grid_layout, across, clues.size());
        } else {
            for (const PlacedWord& p : across ? d.accross_words : d.down_words)
                answers.push_back(p.answer);
        }
        for (std::size_t i = 0; i < answers.size(); ++i) {
            LearnerWord w = learner_word(answers[i], at_or_empty(clues, i), at_or_empty(forms, i),
                                         at_or_empty(notes, i), d.puzzle_number);
            // A sentence without its English would leave the learner guessing.
            if (!at_or_empty(examples_en, i).empty()) {
                w.example = at_or_empty(examples, i);
                // An English sentence without its original is dropped too, so a word has both or
                // neither.
                w.example_en = w.example.empty() ? std::string() : at_or_empty(examples_en, i);
            }
            out.push_back(std::move(w));
        }
    };
    add(true);
    add(false);
    return out;
}

}  // namespace game
