#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "services/ads/AdState.h"

namespace Tavix {

// The states an ad's events report, in arrival order. The ad network appends from its own
// thread while the main thread takes states off the front and empties the queue; one lock keeps
// the three from interleaving.
class AdStateQueue {
public:
    void Append(AdState state) {
        std::lock_guard lock(mutex_);
        states_.push_back(state);
    }
    std::optional<AdState> PopFront() {
        std::lock_guard lock(mutex_);
        if (states_.empty()) return std::nullopt;
        AdState s = states_.front();
        states_.pop_front();
        return s;
    }
    // Starts over with an empty queue.
    void Reset() {
        std::lock_guard lock(mutex_);
        states_.clear();
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return states_.size();
    }

private:
    mutable std::mutex mutex_;
    std::deque<AdState> states_;
};

}  // namespace Tavix
