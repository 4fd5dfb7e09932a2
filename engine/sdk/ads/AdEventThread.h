#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {

// The ad network's own thread. Work is posted for a moment of the ad clock (seconds of real time
// since start-up, as the frame loop reports it) and runs on this thread once the clock has reached
// it. Each frame the main thread moves the clock on and waits briefly until everything due has run,
// so a stepped clock gives the same events on the same frames every run.
class AdEventThread {
public:
    AdEventThread();
    ~AdEventThread();
    AdEventThread(const AdEventThread&) = delete;
    AdEventThread& operator=(const AdEventThread&) = delete;

    // Runs `work` on this thread once the clock reaches `due`; posts for the same moment run in
    // the order posted.
    void Post(double due, std::function<void()> work);
    // Main thread: the clock reads `now`; returns once the work due by then has run (or after a
    // short bound, so a stuck listener cannot freeze the frame loop).
    void Advance(double now);
    double now() const;
    // Work posted and not yet run.
    size_t pending() const;
    bool IsOwnThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Run();
    bool DueLocked() const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<std::pair<double, uint64_t>, std::function<void()>> work_;
    uint64_t sequence_ = 0;
    double clock_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Engine
