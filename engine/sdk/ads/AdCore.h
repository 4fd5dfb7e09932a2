#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/sdk/ads/AdListener.h"

namespace Engine {

// The state of one ad shared between its owner on the main thread and the network's thread.
// Events carry the generation they were made for: a new load, a show or a destroy moves the
// generation on, so an event of an earlier request is never raised.
class AdCore {
public:
    using Event = std::function<void()> AdListener::*;

    explicit AdCore(std::string unit) : unitId(std::move(unit)) {}

    const std::string unitId;
    std::atomic<bool> loaded{false};

    uint64_t generation() const { return generation_.load(); }
    // Waits for an event in flight, so no event of the old generation runs after this returns.
    uint64_t NextGeneration() {
        std::lock_guard lock(mutex_);
        return ++generation_;
    }

    void SetListener(AdListener l) {
        std::lock_guard lock(mutex_);
        listener_ = std::move(l);
    }
    // Once this returns no event of the old listener is running or will run.
    void ClearListener() {
        std::lock_guard lock(mutex_);
        listener_ = AdListener{};
    }
    // Raises one event when `generation` is still current; the listener runs under the lock so
    // that clearing it waits for a call in flight.
    // A load result also sets `loaded` in the same step, so a destroyed ad never reads loaded.
    void Raise(uint64_t generation, Event event, int setLoaded = -1) {
        std::lock_guard lock(mutex_);
        if (generation != generation_.load()) return;
        if (setLoaded >= 0) loaded = setLoaded == 1;
        const auto& fn = listener_.*event;
        if (fn) fn();
    }

private:
    std::mutex mutex_;
    AdListener listener_;
    std::atomic<uint64_t> generation_{0};
};

}  // namespace Engine
