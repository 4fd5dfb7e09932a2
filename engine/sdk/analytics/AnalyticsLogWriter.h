#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// Appends text lines to a file on a thread of its own, so callers never wait on the disk. The
// file (also one left by an earlier run) is rotated when the next line would take it past the
// size limit: the full file becomes "<stem>.1<ext>", older ones move up by one and the oldest
// beyond the kept count is removed. Lines are taken in batches: when enough are waiting, on
// Flush, or after a short wait, so a caller never pays for waking the thread on each line. Each
// line is handed to the system as it is written, so a killed process loses at most the last
// moment's lines, and a line the disk did not take whole is counted as lost.
class AnalyticsLogWriter {
public:
    struct Settings {
        std::filesystem::path file;
        uint64_t maxBytes = 1024 * 1024;
        int keptFiles = 3;
        // Lines waiting beyond this are dropped, oldest first (a stalled disk must not eat memory).
        size_t maxQueued = 10000;
        // This many waiting lines wake the writer at once; fewer wait at most `maxDelay`.
        size_t batchLines = 256;
        std::chrono::milliseconds maxDelay{50};
        // Reports the writer's own trouble (open or write failures); may be empty.
        std::function<void(const std::string&)> warn;
        // Called on the writer thread with each batch once it is written; may be empty.
        std::function<void(const std::vector<std::string>&)> written;
    };

    explicit AnalyticsLogWriter(Settings settings);
    // Writes every queued line, then stops the thread.
    ~AnalyticsLogWriter();
    AnalyticsLogWriter(const AnalyticsLogWriter&) = delete;
    AnalyticsLogWriter& operator=(const AnalyticsLogWriter&) = delete;

    // Any thread. The line must not hold a line break.
    void Push(std::string line);
    // Waits until every line pushed so far is written or dropped; false on time-out.
    bool Flush(std::chrono::milliseconds timeout);
    // Lines lost to a full queue or a failed write.
    uint64_t dropped() const;
    const std::filesystem::path& file() const { return settings_.file; }
    // The n-th rotated file of `file` (1 is the newest).
    static std::filesystem::path RotatedFile(const std::filesystem::path& file, int n);

private:
    void Run();
    void WriteBatch(std::deque<std::string>& batch);
    bool EnsureOpen();
    void Rotate();
    void Close();

    Settings settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::string> queue_;
    uint64_t pushed_ = 0;
    uint64_t finished_ = 0;
    uint64_t dropped_ = 0;
    bool stopping_ = false;
    uint64_t flushRequests_ = 0;
    // The writer sleeps until the next line (set and cleared under the lock).
    bool idle_ = false;

    // Writer thread only.
    std::FILE* out_ = nullptr;
    uint64_t size_ = 0;
    bool warned_ = false;

    std::thread thread_;
};

}  // namespace Engine
