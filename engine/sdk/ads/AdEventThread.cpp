/*
 * Runs posted work on one background thread in step with a clock that the caller moves. Post files
 * work under its due time, Advance moves the clock and wakes the thread, and Run takes the
 * earliest due entry, one at a time. One mutex guards the queue, clock and flags, and is released
 * while work runs, so work may itself post more.
 */
#include "engine/sdk/ads/AdEventThread.h"

#include <chrono>

#include "engine/core/Log.h"

namespace Engine {

AdEventThread::AdEventThread() : thread_([this] { Run(); }) {}

AdEventThread::~AdEventThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void AdEventThread::Post(double due, std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard lock(mutex_);
        // The sequence number breaks ties: two posts due at 1.5 get keys (1.5, 0) and (1.5, 1) and
        // run in that order.
        work_.emplace(std::make_pair(due, sequence_++), std::move(work));
    }
    wake_.notify_all();
}

bool AdEventThread::DueLocked() const { return !work_.empty() && work_.begin()->first.first <= clock_; }

void AdEventThread::Advance(double now) {
    std::unique_lock lock(mutex_);
    if (now > clock_) clock_ = now;
    // Nothing due and nothing running: the thread sleeps on, and a frame costs no wake-up.
    if (!busy_ && !DueLocked()) return;
    wake_.notify_all();
    bool done = idle_.wait_for(lock, std::chrono::milliseconds(200), [this] { return !busy_ && !DueLocked(); });
    if (!done) Log::Warning("[AdNetwork] events are late: a listener is slow to return");
}

double AdEventThread::now() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

size_t AdEventThread::pending() const {
    std::lock_guard lock(mutex_);
    return work_.size();
}

void AdEventThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || DueLocked(); });
        // Stopping wins over due work, so entries still queued at destruction are dropped.
        if (stop_) return;
        auto node = work_.extract(work_.begin());
        busy_ = true;
        lock.unlock();
        try {
            node.mapped()();
        } catch (const std::exception& e) {
            Log::Error(std::string("[AdNetwork] event failed: ") + e.what());
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace Engine
