/*
 * Works out the stressed form and grammar note of an answer by setting the accent dictionary
 * against espeak. gather_evidence collects what both say, and derive_form makes a row of it: a
 * recorded decision comes first, then a form the sources agree on, then the bare word if there is
 * nothing to stress. Whatever is left is marked unresolved, and the evidence is described in words
 * in every case.
 */
#include "tools/forms/form_derivation.h"

#include "tools/check/utf8.h"
#include "tools/forms/espeak_stress.h"
#include "tools/forms/learner_form.h"

namespace tools {
namespace {

bool ends_with(std::u32string_view s, std::u32string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool starts_with(std::string_view s, std::string_view head) {
    return s.substr(0, head.size()) == head;
}

std::string written_with_stress(const AccentVariant& v) {
    std::u32string out;
    int vowel = 0;
    for (char32_t c : v.spelling) {
        // The short circuit means vowel++ runs for vowels only, so it numbers vowels, not letters.
        // "замок" with stressed vowel 1 comes out as "замОк".
        bool stressed = is_russian_vowel(c) && vowel++ == v.stressed_vowel;
        // ё stays small: it shows the stress by itself, and the offset does not fit it.
        out += stressed && c != U'ё' ? c - (U'а' - U'А') : c;
    }
    return encode_utf8(out);
}

}  // namespace

StressEvidence gather_evidence(const CluedAnswer& word, const AccentDictionary& dictionary,
                               const EspeakStress& espeak) {
    StressEvidence e;
    std::u32string answer = decode_utf8(word.answer);
    e.dictionary = dictionary.variants_for_clue(answer, word.clue);
    // Remembers which lookup filled the list. The whole text is consulted only when the clue's
    // entries lack the word, since it can mix homographs.
    e.by_clue = !e.dictionary.empty();
    if (!e.by_clue) {
        e.dictionary = dictionary.variants(answer);
    }
    e.espeak = espeak.stressed_vowel(answer);
    return e;
}

std::optional<std::string> agreed_form(const CluedAnswer& word, const StressEvidence& e) {
    // No variant means no evidence, and several mean an open choice; neither is settled here.
    if (e.dictionary.size() != 1) {
        return std::nullopt;
    }
    const AccentVariant& v = e.dictionary.front();
    if (encode_utf8(answer_of_form(v.spelling)) != word.answer) {
        return std::nullopt;
    }
    // With one vowel the stress has only one place to go, so espeak is not asked. Otherwise an
    // unsure espeak fails too, because an empty optional equals no number.
    if (vowel_count(v.spelling) > 1 && e.espeak != v.stressed_vowel) {
        return std::nullopt;
    }
    return encode_utf8(stressed_form(v.spelling, v.stressed_vowel));
}

bool both_sources_confirm(const std::string& form, const StressEvidence& e) {
    std::u32string f = decode_utf8(form);
    std::optional<int> stressed = stressed_vowel_of(f);
    if (!stressed || e.espeak != stressed) {
        return false;
    }
    std::u32string spelling;
    for (char32_t c : f) {
        // The stress mark is a character of its own in the form, while dictionary spellings have
        // none, so it is removed before comparing.
        if (c != kStressMark) {
            spelling += c;
        }
    }
    // Unlike agreed_form, this accepts a match with any one of several variants, as the form is
    // already given.
    for (const AccentVariant& v : e.dictionary) {
        if (v.spelling == spelling && v.stressed_vowel == *stressed) {
            return true;
        }
    }
    return false;
}

// Gives text such as "замОк×3 (by clue); espeak замОк".
std::string describe_evidence(const CluedAnswer& word, const StressEvidence& e) {
    std::string out;
    for (const AccentVariant& v : e.dictionary) {
        if (!out.empty()) {
            out += ' ';
        }
        out += written_with_stress(v);
        out += "×";
        out += std::to_string(v.count);
    }
    if (out.empty()) {
        out = "no dictionary entry";
    } else {
        out += e.by_clue ? " (by clue)" : " (whole text)";
    }
    out += "; espeak ";
    if (e.espeak) {
        AccentVariant v{decode_utf8(word.answer), *e.espeak, 0};
        out += written_with_stress(v);
    } else {
        out += "unsure";
    }
    return out;
}

std::string guessed_note(const CluedAnswer& word) {
    std::u32string a = decode_utf8(word.answer);
    // Verbs get no note, and the empty test keeps a.back() below valid.
    if (starts_with(word.clue, "to ") || a.empty()) {
        return "";
    }
    // Without this test "новый" would reach the default case and be noted as "m.".
    for (std::u32string_view adjective : {U"ый", U"ий", U"ой"}) {
        if (ends_with(a, adjective)) {
            return "";
        }
    }
    // Must come before the switch, where the final я would turn "время" into "f.".
    if (ends_with(a, U"мя")) {
        return "n.";
    }
    switch (a.back()) {
        case U'а':
        case U'я':
            return "f.";
        case U'о':
        case U'е':
            return "n.";
        case U'у':
        case U'ю':
            return "indecl.";
        case U'ы':
        case U'и':
            return "pl. only";
        case U'ь':
            // A final ь does not settle the gender, so only these two endings get a note.
            return ends_with(a, U"ость") ? "f." : ends_with(a, U"тель") ? "m." : "";
        default:
            // Consonants, й among them, give "m."; a vowel without a case above, such as э, gives
            // nothing.
            return is_russian_vowel(a.back()) ? "" : "m.";
    }
}

DerivedForm derive_form(const CluedAnswer& word, const StressEvidence& e,
                        const StressDecisions& decisions,
                        const std::map<std::string, std::string>& notes) {
    DerivedForm d;
    d.row.answer = word.answer;
    auto note = notes.find(word.answer);
    d.row.note = note != notes.end() ? note->second : guessed_note(word);
    d.evidence = describe_evidence(word, e);
    // A decision is taken without comparing it with the sources; the evidence is already filled
    // in, so a caller can do that.
    if (auto decided = decisions.rows.find(word.answer); decided != decisions.rows.end()) {
        d.row.form = decided->second.form;
        d.source = FormSource::Decision;
        return d;
    }
    std::u32string answer = decode_utf8(word.answer);
    if (auto agreed = agreed_form(word, e)) {
        d.row.form = *agreed;
        d.source = vowel_count(answer) > 1 ? FormSource::BothSources : FormSource::OneSyllable;
        return d;
    }
    // A word of one vowel that has dictionary entries but no agreed form falls through to
    // Unresolved, since its spelling is in doubt.
    if (vowel_count(answer) <= 1 && e.dictionary.empty()) {
        d.row.form = word.answer;  // nothing to stress, and no ё the dictionary knows of
        d.source = FormSource::OneSyllable;
        return d;
    }
    d.source = FormSource::Unresolved;
    return d;
}

}  // namespace tools
