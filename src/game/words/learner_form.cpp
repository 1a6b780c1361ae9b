/*
 * Reduces a learner's form to the typed answer, and uses that to decide whether the form may be
 * shown in the answer's place.
 */
#include "game/words/learner_form.h"

namespace game {

std::string plain_form(std::string_view form) {
    std::string out;
    out.reserve(form.size());
    for (std::size_t i = 0; i < form.size();) {
        std::string_view rest = form.substr(i);
        if (rest.starts_with(STRESS_MARK)) {
            i += STRESS_MARK.size();
        } else if (rest.starts_with("ё")) {
            out += "е";
            i += std::string_view("ё").size();
        } else if (rest.starts_with("Ё")) {
            out += "Е";
            i += std::string_view("Ё").size();
        } else {
            // Copying single bytes keeps UTF-8 intact, because the sequences tested above start
            // with a lead byte and cannot match inside another character.
            out += form[i++];
        }
    }
    return out;
}

std::string shown_form(const std::string& answer, std::string_view form) {
    if (form.empty() || plain_form(form) != answer) return answer;
    return std::string(form);
}

}  // namespace game
