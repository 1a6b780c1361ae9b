/*
 * Picks the text a square draws, turning a locked е into ё where a finished word through the cell
 * reads it so. drawn_letter_view tries the across word, then the down word, and asks locked()
 * before the longer comparison in yo_at. drawn_letter copies that view into a string of its own.
 */
#include "game/board/model/drawn_letter.h"

#include <string_view>

namespace game {

namespace {

constexpr std::string_view kStress = "\xcc\x81";  // U+0301

// The byte length of a UTF-8 character, told from its first byte: 0xD1, which opens ё, gives 2. A
// stray continuation byte gives 1, so the walk in yo_at still moves forward.
std::size_t char_size(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Whether the form reads letter `at` (from 0) as ё, and stands for the
// answer letter by letter (a form of another word never shows).
bool yo_at(const BoardWord& w, std::size_t at) {
    std::string_view form = w.form, answer = w.answer;
    std::size_t f = 0, a = 0, k = 0;
    bool yo = false;
    while (f < form.size()) {
        if (form.substr(f).starts_with(kStress)) {
            f += kStress.size();
            continue;
        }
        if (a >= answer.size()) return false;
        std::string_view fc = form.substr(f, char_size(static_cast<unsigned char>(form[f])));
        std::string_view ac = answer.substr(a, char_size(static_cast<unsigned char>(answer[a])));
        const bool is_yo = (fc == "ё" && ac == "е") || (fc == "Ё" && ac == "Е");
        if (!is_yo && fc != ac) return false;
        // Noted without returning: a mismatch further on must still make the whole form count for
        // nothing.
        if (k == at) yo = is_yo;
        f += fc.size();
        a += ac.size();
        ++k;
    }
    return a == answer.size() && yo;
}

bool locked(const Board& board, const BoardWord& w) {
    for (std::size_t i : w.cells) {
        if (!board.cell(i).locked) return false;
    }
    return true;
}

}  // namespace

std::string drawn_letter(const Board& board, std::size_t cell) {
    return std::string(drawn_letter_view(board, cell));
}

std::string_view drawn_letter_view(const Board& board, std::size_t cell) {
    const Cell& c = board.cell(cell);
    const std::string_view entry = c.entry;
    if (!c.locked || (entry != "е" && entry != "Е")) return entry;
    const std::pair<Orientation, int> ways[] = {{Orientation::Across, c.across_index},
                                                {Orientation::Down, c.down_index}};
    for (auto [o, index] : ways) {
        const BoardWord* w = board.word_at(cell, o);
        if (w && index > 0 && locked(board, *w) && yo_at(*w, static_cast<std::size_t>(index - 1))) {
            // Literals outlive the call, so the returned view stays valid.
            return entry == "е" ? "ё" : "Ё";
        }
    }
    return entry;
}

}  // namespace game
