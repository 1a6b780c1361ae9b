/*
 * Gives each fault code the short label that reports print, and answers whether a list of issues
 * holds a given code; neither function keeps any state.
 */
#include "tools/check/issue.h"

#include <algorithm>

namespace tools {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// code added to Fault without a label here. The results are string literals: callers may keep the
// pointer and must not free it.
const char* fault_name(Fault fault) {
    switch (fault) {
        case Fault::Unreadable:
            return "unreadable";
        case Fault::MissingPuzzle:
            return "missing puzzle";
        case Fault::UnexpectedPuzzle:
            return "unexpected puzzle";
        case Fault::AnswerForm:
            return "answer form";
        case Fault::LearnerForm:
            return "learner form";
        case Fault::Example:
            return "example";
        case Fault::WordCount:
            return "word count";
        case Fault::LetterCount:
            return "letter count";
        case Fault::OutsideArea:
            return "outside area";
        case Fault::AreaNotReached:
            return "area not reached";
        case Fault::SharedCell:
            return "shared cell";
        case Fault::CrossingMismatch:
            return "crossing mismatch";
        case Fault::ClueCount:
            return "clue count";
        case Fault::EmptyText:
            return "empty text";
        case Fault::Disconnected:
            return "disconnected";
        case Fault::Uncrossed:
            return "uncrossed word";
        case Fault::StrayAdjacency:
            return "stray adjacency";
        case Fault::OffScreen:
            return "off screen";
        case Fault::Blanks:
            return "blanks";
        case Fault::Layout:
            return "layout";
        case Fault::Table:
            return "catalogue table";
        case Fault::NotInDictionary:
            return "not in dictionary";
        case Fault::NotDictionaryForm:
            return "not dictionary form";
        case Fault::Repeated:
            return "repeated answer";
        case Fault::ReviewList:
            return "review list";
        case Fault::SameGloss:
            return "same gloss";
        case Fault::WordList:
            return "word list";
    }
    // Reached only by a value that matches no case, such as an odd integer cast to Fault.
    return "?";
}

// Compares the code alone, not the puzzle number or the message, and gives false for an empty
// list.
bool has_fault(const std::vector<Issue>& issues, Fault fault) {
    return std::any_of(issues.begin(), issues.end(),
                       [fault](const Issue& i) { return i.fault == fault; });
}

}  // namespace tools
