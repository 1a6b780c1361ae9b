#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "backends/core/shape_key.h"

namespace core {

// The pixels of rounded shapes that do not change, made once and copied on
// every frame after: one cache for both backends, by shape, size, radius,
// border and colour, holding what each backend copies (a desktop's coverage
// runs, a page's bitmap). It keeps its most recently used shapes up to a
// budget of what they cost; values may own resources, destroyed as they
// leave. Shapes larger than `largest` pixels are not kept at all.
template <class Value>
class ShapeCache {
  public:
    ShapeCache(std::size_t budget, long long largest) : budget_(budget), largest_(largest) {}

    bool keeps(const ShapeKey& k) const { return static_cast<long long>(k.w) * k.h <= largest_; }

    // The entry, made the most recent; nullptr when there is none.
    Value* find(const ShapeKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // For a key that is not there yet; older entries make room for its cost.
    Value& insert(const ShapeKey& key, Value value, std::size_t cost) {
        while (!entries_.empty() && used_ + cost > budget_)
            evict_oldest();
        entries_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        used_ += cost;
        return entries_.front().value;
    }

    void clear() {
        index_.clear();
        entries_.clear();
        used_ = 0;
    }
    std::size_t size() const { return index_.size(); }
    std::size_t used() const { return used_; }

  private:
    struct Entry {
        ShapeKey key;
        Value value;
        std::size_t cost;
    };
    void evict_oldest() {
        used_ -= entries_.back().cost;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    std::size_t budget_;
    long long largest_;
    std::size_t used_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<ShapeKey, typename std::list<Entry>::iterator, ShapeKeyHash> index_;
};

}  // namespace core
