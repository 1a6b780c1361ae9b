#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace core {

// A map that keeps its most recently used entries up to a fixed count: the
// least recently used one makes room for a new one. Values may own resources;
// they are destroyed as they leave.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The entry, made the most recent; nullptr when there is none.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->second;
    }

    // For a key that is not there yet.
    Value& insert(Key key, Value value) {
        while (index_.size() >= capacity_)
            evict_oldest();
        entries_.emplace_front(std::move(key), std::move(value));
        index_.emplace(entries_.front().first, entries_.begin());
        return entries_.front().second;
    }

    bool evict_oldest() {
        if (entries_.empty()) return false;
        index_.erase(entries_.back().first);
        entries_.pop_back();
        return true;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }
    std::size_t size() const { return index_.size(); }
    std::size_t capacity() const { return capacity_; }

  private:
    using Entry = std::pair<Key, Value>;
    std::size_t capacity_;
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace core
