#include "compose/catalogue_judge.h"

namespace compose {
namespace {

// Tuned on the vocabulary: short words leave room for more words, hence the
// negative weight.
constexpr double kCrossingWeight = 3.0;
constexpr double kLengthWeight = -0.5;
// Per CEFR step: enough to choose the commoner of two words that fit alike,
// not enough to give up a crossing or a word for it (a heavier weight steers
// the beam towards the few easiest words and packs the grids thinner).
constexpr double kLevelWeight = 0.25;
constexpr double kGridLevelWeight = 0.5;

}  // namespace

double CatalogueJudge::value(const Attempt& a, const PlacedPoolWord& p, int crossings) const {
    int len = static_cast<int>(pool_[p.word].letters.size());
    double v = kCrossingWeight * crossings + kLengthWeight * len;
    if (pool_[p.word].preferred) {
        v += 4.0;
    }
    v -= kLevelWeight * pool_[p.word].rank;
    if (r_.fill_area) {
        // Reaching an untouched edge makes the grid span its area.
        Extent e = a.extent;
        e.add(p, len);
        if (e.min_x == 1 && a.extent.min_x != 1) v += 3;
        if (e.min_y == 1 && a.extent.min_y != 1) v += 3;
        if (e.max_x == r_.width && a.extent.max_x != r_.width) v += 3;
        if (e.max_y == r_.height && a.extent.max_y != r_.height) v += 3;
    }
    return v;
}

bool CatalogueJudge::acceptable(const Attempt& a) const {
    int n = static_cast<int>(a.placed.size());
    if (n < r_.min_words || n > r_.max_words) {
        return false;
    }
    if ((r_.across > 0 && a.across != r_.across) || (r_.down > 0 && a.down != r_.down)) {
        return false;
    }
    if (a.across < 3 || a.down < 3 || a.letters < r_.min_letters || a.letters > r_.max_letters) {
        return false;
    }
    if (r_.fill_area && (a.extent.min_x != 1 || a.extent.min_y != 1 || a.extent.max_x != r_.width ||
                         a.extent.max_y != r_.height)) {
        return false;
    }
    return true;
}

double CatalogueJudge::score(const Attempt& a) const {
    double n = static_cast<double>(a.placed.size());
    return 10.0 * n + 6.0 * a.preferred + 2.0 * a.crossings + 0.2 * static_cast<double>(a.letters) -
           kGridLevelWeight * a.rank_sum;
}

std::vector<int> CatalogueJudge::openers(const std::vector<int>& usable) const {
    std::vector<int> openers;
    std::size_t longest = 0;
    for (int i : usable) {
        longest = std::max(longest, pool_[i].letters.size());
    }
    for (int i : usable) {
        if (pool_[i].letters.size() + 2 >= longest && pool_[i].preferred) {
            openers.push_back(i);
        }
    }
    if (openers.empty()) {
        openers = usable;
    }
    return openers;
}

}  // namespace compose
