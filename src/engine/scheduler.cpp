#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frames of 1/60 s add up with rounding error; a wait due within this margin
// counts as due, so that 3 frames make 0.05 s.
constexpr double kEpsilon = 1e-6;
}  // namespace

void Scheduler::add(const Node* owner, double due, std::function<void()> then) {
    entries_.push_back(Entry{owner, due, next_seq_++, std::move(then)});
}

void Scheduler::cancel_owner(const Node* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) e.cancelled = true;
    }
    if (running_) {
        cancelled_during_run_.push_back(owner);
    } else {
        std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    }
}

void Scheduler::run_due(double now) {
    // Most frames have nothing due; nothing is cancelled between runs.
    auto is_due = [&](const Entry& e) { return !e.cancelled && e.due <= now + kEpsilon; };
    if (std::none_of(entries_.begin(), entries_.end(), is_due)) return;
    std::vector<Entry> due;
    for (auto& e : entries_) {
        if (is_due(e)) {
            due.push_back(std::move(e));
            // The moved-from entry only takes the flag that drops it below.
            e.cancelled = true;  // NOLINT(bugprone-use-after-move)
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    running_ = true;
    for (std::size_t i = 0; i < due.size(); ++i) {
        // An earlier callback may have destroyed the owner of a later one.
        bool cancelled = false;
        for (const auto& e : cancelled_during_run_) {
            if (e == due[i].owner) cancelled = true;
        }
        if (cancelled) continue;
        running_owner_ = due[i].owner;
        due[i].then();
        running_owner_ = nullptr;
    }
    running_ = false;
    cancelled_during_run_.clear();
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

double Scheduler::next_due() const {
    double best = -1;
    for (const auto& e : entries_) {
        if (!e.cancelled && (best < 0 || e.due < best)) best = e.due;
    }
    return best;
}

}  // namespace engine
