/*
 * Orders placed words by direction, then row, then column; the sort is stable, so equal positions
 * keep their order.
 */
#include "compose/pool.h"

#include <algorithm>
#include <utility>

namespace compose {

void sort_in_reading_order(std::vector<PlacedPoolWord>& words) {
    std::stable_sort(words.begin(), words.end(), [](const auto& l, const auto& r) {
        if (l.across != r.across) {
            return l.across;
        }
        return std::pair(l.y, l.x) < std::pair(r.y, r.x);
    });
}

}  // namespace compose
