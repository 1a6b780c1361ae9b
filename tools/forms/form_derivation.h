#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/forms/accent_dictionary.h"
#include "tools/forms/forms_table.h"

namespace tools {

class EspeakStress;

// An answer with the clue it is given: the clue tells homographs apart.
struct CluedAnswer {
    std::string answer;
    std::string clue;
};

// What the two references say about a word's stress.
struct StressEvidence {
    std::vector<AccentVariant> dictionary;  // from the clue's entries if any, else the whole text
    bool by_clue = false;
    std::optional<int> espeak;  // the stressed vowel, from 0
};

StressEvidence gather_evidence(const CluedAnswer& word, const AccentDictionary& dictionary,
                               const EspeakStress& espeak);

// The form both references give, if they agree: the dictionary writes the word
// one way only and espeak stresses the same vowel. One-syllable words need no
// stress, so they agree once the dictionary's spellings (ё or е) do.
std::optional<std::string> agreed_form(const CluedAnswer& word, const StressEvidence& evidence);

// True when the form's stressed vowel (and ё) is what both references say.
bool both_sources_confirm(const std::string& form, const StressEvidence& evidence);

// "зАмок×3 замОк×20 by clue; espeak 2", for a reviewer.
std::string describe_evidence(const CluedAnswer& word, const StressEvidence& evidence);

// The note a noun's ending suggests, for a reviewer to correct: verbs and
// soft-sign nouns get none, since no ending tells their aspect or gender.
std::string guessed_note(const CluedAnswer& word);

enum class FormSource { BothSources, OneSyllable, Decision, Unresolved };

struct DerivedForm {
    LearnerForm row;
    FormSource source = FormSource::Unresolved;
    std::string evidence;
};

DerivedForm derive_form(const CluedAnswer& word, const StressEvidence& evidence,
                        const StressDecisions& decisions,
                        const std::map<std::string, std::string>& notes);

}  // namespace tools
