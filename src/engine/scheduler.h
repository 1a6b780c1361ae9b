#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Node;

// Waits of the screen's nodes, in game time. Each belongs to a node and is
// cancelled with it, so a callback never runs on a destroyed node.
class Scheduler {
  public:
    void add(const Node* owner, double due, std::function<void()> then);
    void cancel_owner(const Node* owner);
    // Runs every wait due by `now`, in order of due time, then of creation.
    // Waits added meanwhile run in a later call.
    void run_due(double now);
    bool empty() const { return entries_.empty(); }
    // Earliest due time, or a negative number when nothing waits.
    double next_due() const;
    std::size_t size() const { return entries_.size(); }
    // The node whose wait runs right now, if any.
    const Node* running_owner() const { return running_owner_; }

  private:
    struct Entry {
        const Node* owner;
        double due;
        std::uint64_t seq;
        std::function<void()> then;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::vector<const Node*> cancelled_during_run_;
    std::uint64_t next_seq_ = 0;
    bool running_ = false;
    const Node* running_owner_ = nullptr;
};

}  // namespace engine
