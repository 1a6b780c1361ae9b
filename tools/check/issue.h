/*
 * Defines the record a check adds for a broken rule, the codes that classify it, and helpers to
 * label a code or look for one in a list.
 */
#pragma once

#include <string>
#include <vector>

namespace tools {

enum class Fault {
    Unreadable,
    MissingPuzzle,
    UnexpectedPuzzle,
    AnswerForm,
    LearnerForm,
    Example,
    WordCount,
    LetterCount,
    OutsideArea,
    AreaNotReached,
    SharedCell,
    CrossingMismatch,
    ClueCount,
    EmptyText,
    Disconnected,
    Uncrossed,
    StrayAdjacency,
    OffScreen,
    Blanks,
    Layout,
    Table,
    NotInDictionary,
    NotDictionaryForm,
    Repeated,
    ReviewList,
    SameGloss,
    WordList,
};

const char* fault_name(Fault fault);

// Checks fill this by position, as {number, fault, message}, so the order of members matters.
struct Issue {
    int puzzle_number = 0;  // 0 when it concerns no single puzzle
    Fault fault = Fault::Unreadable;
    std::string message;
};

bool has_fault(const std::vector<Issue>& issues, Fault fault);

}  // namespace tools
