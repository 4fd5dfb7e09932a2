#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {
class HttpOperation;
}

namespace Tavix {

// Uploads recorded analytics lines to a collector: the back-end hands over each written batch
// (on its writer thread); once a frame the collector posts what has gathered when enough lines
// wait or the interval has passed, one request at a time. A failed post keeps its lines for
// the next attempt.
class AnalyticsCollector {
public:
    struct Settings {
        std::string url;
        std::string apiKey;
        size_t batchLines = 100;
        double intervalSeconds = 30.0;
        size_t maxPendingLines = 5000;
    };

    // Hooks itself into the frame loop of the running world, if there is one.
    explicit AnalyticsCollector(Settings settings);
    ~AnalyticsCollector();
    AnalyticsCollector(const AnalyticsCollector&) = delete;
    AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

    // Any thread.
    void Take(const std::vector<std::string>& lines);
    // Main thread; `now` in seconds of unscaled time.
    void Update(double now);
    size_t pending() const;
    uint64_t sentLines() const { return sent_; }
    uint64_t droppedLines() const;

private:
    // Takes the answer of the post in flight; false when it failed (its lines wait again).
    bool Finish();

    Settings settings_;
    mutable std::mutex mutex_;
    std::deque<std::string> pending_;
    uint64_t dropped_ = 0;

    // Main thread only.
    std::shared_ptr<Engine::HttpOperation> inFlight_;
    std::vector<std::string> inFlightLines_;
    double lastSend_ = -1.0;
    uint64_t sent_ = 0;
    bool warned_ = false;
    bool failing_ = false;

    struct Hook;
    std::shared_ptr<Hook> hook_;
};

}  // namespace Tavix
