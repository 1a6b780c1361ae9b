#include "game/memory/fsrs.h"

#include <algorithm>
#include <cmath>

namespace game::fsrs {
namespace {

constexpr const std::array<double, 21>& w = DEFAULT_WEIGHTS;
// Stabilities are kept within a thousandth of a day and a hundred years.
constexpr double MIN_STABILITY = 0.001;
constexpr double MAX_STABILITY = 36500;

double clamp_stability(double s) {
    return std::clamp(s, MIN_STABILITY, MAX_STABILITY);
}

double decay() {
    return -w[20];
}
// Chosen so that retrievability is exactly 0.9 after `stability` days.
double factor() {
    return std::pow(0.9, 1.0 / decay()) - 1.0;
}

double initial_stability(Grade g) {
    return std::max(w[static_cast<int>(g) - 1], 0.1);
}
double initial_difficulty(Grade g) {
    return w[4] - std::exp(w[5] * (static_cast<int>(g) - 1)) + 1.0;
}
double clamp_difficulty(double d) {
    return std::clamp(d, 1.0, 10.0);
}

double next_difficulty(double d, Grade g) {
    double delta = -w[6] * (static_cast<int>(g) - 3);
    // Linear damping: the closer to 10, the smaller the step up.
    double damped = d + delta * (10.0 - d) / 9.0;
    // Mean reversion towards the difficulty of a first Easy.
    double reverted = w[7] * initial_difficulty(Grade::Easy) + (1.0 - w[7]) * damped;
    return clamp_difficulty(reverted);
}

double recall_stability(double d, double s, double r, Grade g) {
    double hard_penalty = g == Grade::Hard ? w[15] : 1.0;
    double easy_bonus = g == Grade::Easy ? w[16] : 1.0;
    return clamp_stability(s * (1.0 + std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) *
                                          (std::exp(w[10] * (1.0 - r)) - 1.0) * hard_penalty *
                                          easy_bonus));
}

double forget_stability(double d, double s, double r) {
    double f = clamp_stability(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) *
                               std::exp(w[14] * (1.0 - r)));
    // A lapse never leaves a word more stable than it was.
    return std::min(std::max(s, MIN_STABILITY), f);
}

struct Next {
    double stability;
    double difficulty;
};

Next next_state(const Card& c, int elapsed, Grade g) {
    if (c.reps == 0) {
        return {initial_stability(g), clamp_difficulty(initial_difficulty(g))};
    }
    double r = retrievability(elapsed, c.stability);
    double s = g == Grade::Again ? forget_stability(c.difficulty, c.stability, r)
                                 : recall_stability(c.difficulty, c.stability, r, g);
    return {s, next_difficulty(c.difficulty, g)};
}

}  // namespace

double retrievability(double elapsed_days, double stability) {
    return std::pow(1.0 + factor() * elapsed_days / stability, decay());
}

int next_interval(double stability) {
    double modifier = (std::pow(DESIRED_RETENTION, 1.0 / decay()) - 1.0) / factor();
    long days = std::lround(stability * modifier);
    return static_cast<int>(std::clamp(days, 1L, static_cast<long>(MAXIMUM_INTERVAL)));
}

Card review(const Card& card, Grade grade, int today) {
    int elapsed = card.reps == 0 ? 0 : std::max(0, today - card.last_review);
    // The four grades' intervals are kept in order, each at least a day
    // longer than the one below it, as the scheduler does for long-term
    // reviews; only then is the chosen one taken.
    std::array<Next, 4> next{};
    std::array<int, 4> days{};
    for (int g = 0; g < 4; ++g) {
        next[g] = next_state(card, elapsed, static_cast<Grade>(g + 1));
        days[g] = next_interval(next[g].stability);
    }
    days[0] = std::min(days[0], days[1]);
    for (int g = 1; g < 4; ++g)
        days[g] = std::max(days[g], days[g - 1] + 1);

    int i = static_cast<int>(grade) - 1;
    Card out = card;
    out.stability = next[i].stability;
    out.difficulty = next[i].difficulty;
    out.last_review = today;
    out.due = today + days[i];
    out.lapses += (grade == Grade::Again && card.reps > 0) ? 1 : 0;
    out.reps += 1;
    return out;
}

}  // namespace game::fsrs
