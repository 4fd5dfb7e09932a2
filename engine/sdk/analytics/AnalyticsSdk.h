#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/analytics/EventParams.h"

namespace Engine {

// Our analytics back-end, in the shape of a vendor SDK: set up once through its builder, then
// named events, error reports and the user id. Each call becomes one JSON line in a file of the
// data folder; lines are made on the caller's thread and written on the SDK's own thread.
// Every call is safe from any thread.
//
// A line: {"seq":n,"ts":unix-ms,"kind":"event"|"error"|"user"|"setup"|"crash", ...} with
// "name" and "params" for events; "id", "message", "class" and "params" for error reports;
// "uid" once a user id is set, and "country" while location reporting is on.
class AnalyticsSdk final {
public:
    AnalyticsSdk() = delete;

    // Log levels of the SDK's own messages.
    static constexpr int LOG_VERBOSE = 2;
    static constexpr int LOG_DEBUG = 3;
    static constexpr int LOG_INFO = 4;
    static constexpr int LOG_WARN = 5;
    static constexpr int LOG_ERROR = 6;
    static constexpr int LOG_ASSERT = 7;

    // Where and how much is kept; applies from the next Build.
    struct Storage {
        std::string fileName = "analytics.jsonl";
        uint64_t maxBytes = 1024 * 1024;
        int keptFiles = 3;
    };

    class Builder {
    public:
        // Writes a "crash" line and everything queued when the program terminates on an
        // uncaught exception.
        Builder& WithCrashReporting(bool on);
        // The SDK's own messages go to the engine log at or above the log level.
        Builder& WithLogEnabled(bool on);
        Builder& WithLogLevel(int level);
        // Starts recording. A second Build replaces the first set-up. The key identifies the
        // app to a collector; it is never written to the lines.
        void Build(const std::string& apiKey);

    private:
        bool crashReporting_ = false;
        bool logEnabled_ = false;
        int logLevel_ = LOG_WARN;
    };

    static void SetStorage(Storage storage);
    // While on, lines carry the device's country (the caller knows it from the device locale).
    static void SetLocationReporting(bool on, const std::string& country);
    static bool locationReporting();

    // False when the event was not taken (empty name).
    static bool LogEvent(const std::string& name, const EventParams& params);
    static void ReportError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                            const EventParams& params);
    static void SetUserId(const std::string& uid);

    // Lines made before Build are held (up to a limit) and written once it runs.
    static bool isBuilt();
    static std::string apiKey();

    // Waits until every line so far is in the file; false on time-out or when not built.
    static bool Flush(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Writes what is queued and forgets the set-up, the user id and held lines (tests, exit).
    static void Shutdown();

    static std::filesystem::path logFile();
    // The n-th rotated file (1 is the newest).
    static std::filesystem::path rotatedFile(int n);

    // Called on the writer thread with each written batch of lines (a collector uploads them).
    using BatchListener = std::function<void(const std::vector<std::string>&)>;
    static void SetBatchListener(BatchListener listener);

    // Milliseconds since the Unix epoch stamped on lines; tests fix it. Empty restores the clock.
    static void SetClock(std::function<int64_t()> nowMs);
};

}  // namespace Engine
