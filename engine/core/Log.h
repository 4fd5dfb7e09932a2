#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string stackTrace;
};

// The engine log. Messages go to stderr (debug only when verbose) and to listeners:
// threaded listeners are called at once on the logging thread; main-thread listeners
// are called from the frame loop (or at once when logging on the main thread).
class Log final {
public:
    Log() = delete;
    using Listener = std::function<void(const LogMessage&)>;

    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text, const std::string& stackTrace = {});

    static int AddListener(Listener l);          // main thread delivery
    static int AddThreadedListener(Listener l);  // any thread delivery
    static void RemoveListener(int id);

    // Delivers messages logged on other threads to main-thread listeners. Called by the frame loop.
    static void DrainPending();
    // The thread that counts as the main thread (the one that created the world).
    static void SetMainThread();
    static bool IsMainThread();
    // Echo to stderr; tests turn it off to keep output short.
    static void SetEcho(bool on);
    static void SetVerbose(bool on);
};

// Records every message while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogMessage> messages() const;
    // Number of messages that contain the text (at the given level, or any level).
    int Count(const std::string& contains) const;
    int Count(LogLevel level, const std::string& contains = {}) const;
    bool Has(const std::string& contains) const { return Count(contains) > 0; }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogMessage> messages_;
    int id_;
};

}  // namespace Engine
