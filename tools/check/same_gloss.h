#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/puzzle_definition.h"
#include "tools/check/issue.h"

namespace tools {

// One alternative of a clue as a solver reads it: the gloss in lower case
// without a leading "to", "a", "an" or "the", and its note in brackets.
struct ClueSense {
    std::string gloss;
    std::string note;
};

// The alternatives of a clue, split at ';' and ',' outside brackets:
// "to hire; to take on (staff)" gives {"hire", ""} and {"take on", "staff"}.
std::vector<ClueSense> clue_senses(std::string_view clue);

// The gloss two clues share, or "" when a solver can tell them apart. Notes
// tell two glosses apart only when both have one: "ball (for games)" and
// "ball (dance)" differ, but a bare "bag" fits "bag (plastic or paper)" too.
std::string shared_gloss(std::string_view a, std::string_view b);

// As shared_gloss, and also a phrase one clue gives that narrows a bare noun
// of the other: "handbag; shopping bag" and "bag (plastic or paper)" share
// "shopping bag", which is a bag. Only in one puzzle: a theme's list may
// well hold a word and a narrower one.
std::string near_gloss(std::string_view a, std::string_view b);

// Two answers of one length in one puzzle whose clues share a gloss (or near
// it, as near_gloss) cannot be
// told apart by the clue: only the crossings decide, and a learner who types
// the other word is right by the clue yet marked wrong.
std::vector<Issue> check_same_glosses(const game::PuzzleDefinition& definition);

}  // namespace tools
