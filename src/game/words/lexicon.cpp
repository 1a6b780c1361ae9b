/*
 * Builds a word list that can be searched by answer, either from tab-separated texts or from
 * ready-made words. The forms text is read first into a lookup table, then each list row that
 * passes the checks becomes a word with its form and note. Words keep their order of arrival, and
 * the index maps an answer to its position in that order. The first entry for an answer wins in
 * both builders.
 */
#include "game/words/lexicon.h"

#include "game/words/learner_form.h"

namespace game {
namespace {

// Keeps empty fields, so columns hold their positions: "a", two tabs and "b" give three fields,
// the middle one empty. The pieces are views into the line and live no longer than its text.
std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    while (true) {
        std::size_t at = line.find(sep);
        out.push_back(line.substr(0, at));
        if (at == std::string_view::npos) return out;
        line.remove_prefix(at + 1);
    }
}

template <class F>
void each_row(std::string_view text, F&& f) {
    bool header = true;
    for (std::string_view line : split(text, '\n')) {
        // Files with Windows line ends would otherwise leave a carriage return in the last column,
        // and a level such as "A1" would not match.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        if (!line.empty()) f(split(line, '\t'));
    }
}

}  // namespace

// The match is exact: "B1" gives 2, while "b1" or an empty level gives nothing.
std::optional<int> cefr_band(std::string_view level) {
    static constexpr std::string_view bands[] = {"A1", "A2", "B1", "B2", "C1", "C2"};
    for (int i = 0; i < 6; ++i) {
        if (level == bands[i]) return i;
    }
    return std::nullopt;
}

Lexicon Lexicon::from_texts(const std::vector<std::string_view>& lists, std::string_view forms) {
    std::map<std::string_view, std::pair<std::string_view, std::string_view>> form_of;
    each_row(forms, [&](const std::vector<std::string_view>& f) {
        // When an answer has several rows here, the last one wins, unlike in the word lists.
        if (f.size() >= 3) form_of[f[0]] = {f[1], f[2]};
    });
    Lexicon lex;
    for (std::string_view text : lists) {
        each_row(text, [&](const std::vector<std::string_view>& f) {
            if (f.size() < 5 || f[0].empty() || f[1].empty()) return;
            auto band = cefr_band(f[4]);
            // A row without a known level is dropped, and an answer already taken from an earlier
            // row or list keeps its first entry.
            if (!band || lex.index_.count(f[0])) return;
            LexiconWord w;
            w.learner.word = std::string(f[0]);
            w.learner.gloss = std::string(f[1]);
            w.band = *band;
            if (auto it = form_of.find(f[0]); it != form_of.end()) {
                w.learner.form = shown_form(w.learner.word, it->second.first);
                w.learner.note = std::string(it->second.second);
            } else {
                w.learner.form = w.learner.word;
            }
            // The size before the push is the position the new word is about to take, so this line
            // must come first.
            lex.index_.emplace(w.learner.word, lex.words_.size());
            lex.words_.push_back(std::move(w));
        });
    }
    return lex;
}

Lexicon Lexicon::from_words(std::vector<LexiconWord> words) {
    Lexicon lex;
    for (LexiconWord& w : words) {
        if (lex.index_.count(w.learner.word)) continue;
        lex.index_.emplace(w.learner.word, lex.words_.size());
        lex.words_.push_back(std::move(w));
    }
    return lex;
}

// The pointer leads into the lexicon's own storage, so it must not outlive the lexicon; an unknown
// answer gives null.
const LexiconWord* Lexicon::find(std::string_view answer) const {
    auto it = index_.find(answer);
    return it == index_.end() ? nullptr : &words_[it->second];
}

}  // namespace game
