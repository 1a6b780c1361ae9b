#pragma once

#include <array>

namespace game::fsrs {

// How well a word came back, in the scheduler's four steps. Play gives only
// the first three; Easy is kept so the intervals are ordered as the
// scheduler orders them.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// The published default weights of version 6 of the scheduler.
inline constexpr std::array<double, 21> DEFAULT_WEIGHTS = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
inline constexpr double DESIRED_RETENTION = 0.9;
inline constexpr int MAXIMUM_INTERVAL = 36500;

// The memory of one word, in whole days. A card with `reps` 0 has never been
// reviewed and its other fields mean nothing.
struct Card {
    double stability = 0;
    double difficulty = 0;
    int last_review = 0;  // day number of the last review
    int due = 0;          // day number when it should come back
    int reps = 0;
    int lapses = 0;
    friend bool operator==(const Card&, const Card&) = default;
};

// The probability of recall after `elapsed_days` at this stability.
double retrievability(double elapsed_days, double stability);
// The days until recall falls to the desired retention, at least 1.
int next_interval(double stability);

// The card after a review on day `today`: a new card takes its first state
// from the grade; a known one is reviewed after the whole days since its
// last review. Reviews on the day of the last one change the stability only
// as the formulas do with no time elapsed (there are no same-day steps).
Card review(const Card& card, Grade grade, int today);

}  // namespace game::fsrs
