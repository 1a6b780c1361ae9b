#include "game/practice/practice_candidates.h"

#include <algorithm>

namespace game {

namespace {
// New words offered beyond what is needed, so that the composer can choose
// the ones that cross well.
constexpr int kNewWordChoice = 48;

// splitmix64: a small, well-spread sequence from one seed, the same on every
// platform.
std::uint64_t next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
// A new word beside one that begins with it (учить, учиться) or has its
// gloss leaves the learner only the crossings to tell them apart.
bool too_close(const std::vector<PracticeCandidate>& pool, const LearnerWord& w) {
    for (const PracticeCandidate& c : pool) {
        const std::string& a = c.learner.word;
        const std::string& b = w.word;
        if (a.starts_with(b) || b.starts_with(a) || c.learner.gloss == w.gloss) return true;
    }
    return false;
}

}  // namespace

int letter_count(const std::string& word) {
    int n = 0;
    for (unsigned char c : word)
        n += (c & 0xc0) != 0x80 ? 1 : 0;
    return n;
}

std::optional<int> learner_band(const WordMemory& memory, const Lexicon& lexicon) {
    std::optional<int> band;
    for (const LexiconWord& w : lexicon.words()) {
        if (memory.met(w.learner.word)) continue;
        if (!band || w.band < *band) band = w.band;
    }
    return band;
}

std::vector<PracticeCandidate> practice_candidates(
    const WordMemory& memory, const Lexicon& lexicon, int today, std::uint64_t seed,
    const std::function<std::optional<LearnerWord>(const std::string&)>& learner_of) {
    std::vector<PracticeCandidate> pool;
    auto fits = [](const std::string& w) {
        int n = letter_count(w);
        return n >= 2 && n <= PRACTICE_MAX_SIDE;
    };
    for (const std::string& word : memory.due(today)) {
        if (static_cast<int>(pool.size()) == PRACTICE_MAX_WORDS) break;
        if (!fits(word)) continue;
        if (const LexiconWord* w = lexicon.find(word)) {
            pool.push_back({w->learner, true, w->band});
        } else if (auto l = learner_of ? learner_of(word) : std::nullopt) {
            pool.push_back({*l, true, 0});
        }
    }

    // New words at the learner's level; when that band has too few left,
    // the next band up tops them up.
    auto band = learner_band(memory, lexicon);
    std::uint64_t state = seed;
    std::size_t offered = 0;
    for (int b = band.value_or(99); b <= 5 && offered < static_cast<std::size_t>(kNewWordChoice);
         ++b) {
        std::vector<const LexiconWord*> fresh;
        for (const LexiconWord& w : lexicon.words()) {
            if (w.band == b && !memory.met(w.learner.word) && fits(w.learner.word))
                fresh.push_back(&w);
        }
        // A Fisher-Yates shuffle by the seed: the same words for the same
        // seed on every platform.
        for (std::size_t i = fresh.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(next(state) % i);
            std::swap(fresh[i - 1], fresh[j]);
        }
        for (const LexiconWord* w : fresh) {
            if (offered == static_cast<std::size_t>(kNewWordChoice)) break;
            if (too_close(pool, w->learner)) continue;
            pool.push_back({w->learner, false, w->band});
            ++offered;
        }
    }
    return pool;
}

}  // namespace game
