/*
 * Turns each analytics call into one JSON line and hands it to a log writer that owns the file and
 * its thread. All calls share a single State: under its mutex, BeginLine starts the line, the
 * caller adds its own fields and Emit closes it, then queues it with the writer or holds it until
 * Build creates one. Build also installs a terminate handler when crash reporting is on, which
 * records a last line and flushes. Written batches come back on the writer thread and go to the
 * listener under a separate mutex.
 */
#include "engine/sdk/analytics/AnalyticsSdk.h"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/sdk/analytics/AnalyticsJson.h"
#include "engine/sdk/analytics/AnalyticsLogWriter.h"
#include "engine/storage/DataFolder.h"

namespace Engine {
namespace {

// Lines made before set-up; more than this and the oldest go.
constexpr size_t kHeldLimit = 1000;

// Used for the time stamp when no clock has been set through SetClock.
int64_t SystemNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The first mutex guards the set-up, the held lines and the sequence number.
struct State {
    std::mutex mutex;
    std::unique_ptr<AnalyticsLogWriter> writer;
    std::deque<std::string> held;
    AnalyticsSdk::Storage storage;
    std::string apiKey;
    std::string uid;
    std::string country;
    bool location = false;
    bool logEnabled = false;
    int logLevel = AnalyticsSdk::LOG_WARN;
    bool crashReporting = false;
    uint64_t seq = 0;
    std::function<int64_t()> clock;

    // The listener has its own mutex because Build and Shutdown join the writer thread while
    // holding the main one. If the written callback needed the main mutex too, that join would
    // never end.
    std::mutex listenerMutex;
    AnalyticsSdk::BatchListener listener;

    // The writer thread reaches the listener; it must stop before the members it uses go.
    ~State() { writer.reset(); }
};

// Built on first use, so calls made during static initialisation elsewhere also find a ready
// state.
State& S() {
    static State s;
    return s;
}

// The handler that OnTerminate replaced, called after the crash line is done; null when there was
// none.
std::terminate_handler previousTerminate = nullptr;

// Levels rise with severity, so a message below the chosen level is dropped. LOG_ASSERT is
// reported as an error, and LOG_VERBOSE as debug.
void SdkLog(const State& s, int level, const std::string& text) {
    if (!s.logEnabled || level < s.logLevel) return;
    std::string line = "[AnalyticsSdk] " + text;
    if (level >= AnalyticsSdk::LOG_ERROR) Log::Error(line);
    else if (level == AnalyticsSdk::LOG_WARN) Log::Warning(line);
    else if (level == AnalyticsSdk::LOG_INFO) Log::Info(line);
    else Log::Debug(line);
}

// Starts a line with the fields every kind carries; the caller appends its own and closes it.
std::string BeginLine(State& s, std::string_view kind) {
    // The caller holds the state's mutex until Emit, so sequence numbers match the order in which
    // lines are queued. The first line gets 1.
    std::string line;
    line.reserve(192);
    line += "{\"seq\":";
    line += std::to_string(++s.seq);
    line += ",\"ts\":";
    line += std::to_string(s.clock ? s.clock() : SystemNowMs());
    line += ",\"kind\":";
    AnalyticsJson::AppendString(line, kind);
    if (!s.uid.empty()) {
        line += ",\"uid\":";
        AnalyticsJson::AppendString(line, s.uid);
    }
    if (s.location && !s.country.empty()) {
        line += ",\"country\":";
        AnalyticsJson::AppendString(line, s.country);
    }
    return line;
}

void Emit(State& s, std::string line) {
    line.push_back('}');
    if (s.writer) {
        s.writer->Push(std::move(line));
        return;
    }
    // With 1000 lines held, the next one pushes out the oldest, so the newest are kept and the
    // missing ones show as a gap at the start of the sequence.
    if (s.held.size() >= kHeldLimit) s.held.pop_front();
    s.held.push_back(std::move(line));
}

void OnTerminate() {
    State& s = S();
    // The terminating thread may be the one holding the lock; then the crash line is skipped
    // rather than deadlocking.
    std::unique_lock lock(s.mutex, std::try_to_lock);
    if (lock.owns_lock() && s.writer && s.crashReporting) {
        std::string line = BeginLine(s, "crash");
        line += ",\"message\":";
        std::string what = "terminate";
        // Rethrowing is the way to reach the message of an exception of unknown type. When
        // terminate was called without an exception, the pointer is null and the text stays
        // "terminate".
        if (auto e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                what = ex.what();
            } catch (...) {
                what = "unknown exception";
            }
        }
        AnalyticsJson::AppendString(line, what);
        Emit(s, std::move(line));
        // The writer's thread does the writing, so the dying process must wait for it, but for no
        // more than a second.
        s.writer->Flush(std::chrono::seconds(1));
    }
    if (lock.owns_lock()) lock.unlock();
    if (previousTerminate) previousTerminate();
    // Reached when there is no previous handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

}  // namespace

AnalyticsSdk::Builder& AnalyticsSdk::Builder::WithCrashReporting(bool on) {
    crashReporting_ = on;
    return *this;
}

AnalyticsSdk::Builder& AnalyticsSdk::Builder::WithLogEnabled(bool on) {
    logEnabled_ = on;
    return *this;
}

AnalyticsSdk::Builder& AnalyticsSdk::Builder::WithLogLevel(int level) {
    logLevel_ = level;
    return *this;
}

void AnalyticsSdk::Builder::Build(const std::string& key) {
    State& s = S();
    // The data folder is looked up before taking the lock: it may log.
    std::filesystem::path folder = DataFolder::Path();
    std::lock_guard lock(s.mutex);
    s.apiKey = key;
    s.logEnabled = logEnabled_;
    s.logLevel = logLevel_;
    s.crashReporting = crashReporting_;
    AnalyticsLogWriter::Settings settings;
    // The storage values are copied into the writer's settings here, so a later SetStorage leaves
    // the running writer alone.
    settings.file = folder / s.storage.fileName;
    settings.maxBytes = s.storage.maxBytes;
    settings.keptFiles = s.storage.keptFiles;
    bool logWarnings = s.logEnabled && s.logLevel <= LOG_WARN;
    if (logWarnings) settings.warn = [](const std::string& text) { Log::Warning("[AnalyticsSdk] " + text); };
    settings.written = [](const std::vector<std::string>& lines) {
        State& st = S();
        std::lock_guard l(st.listenerMutex);
        if (st.listener) st.listener(lines);
    };
    // The old writer is destroyed first, which writes its queue and closes its file. Assigning the
    // new one directly would have two writers open at once, possibly on the same file.
    s.writer.reset();
    s.writer = std::make_unique<AnalyticsLogWriter>(std::move(settings));
    if (crashReporting_) {
        std::terminate_handler old = std::set_terminate(OnTerminate);
        // On a second Build the handler already in place is OnTerminate itself; storing it would
        // make it call itself without end.
        if (old != OnTerminate) previousTerminate = old;
    }

    // Started after any held lines, so its number follows theirs: with three held from a fresh
    // start, they are 1 to 3 and this is 4.
    std::string line = BeginLine(s, "setup");
    line += ",\"crashReporting\":";
    line += crashReporting_ ? "true" : "false";
    line += ",\"logLevel\":";
    line += std::to_string(logLevel_);
    // Lines held from before set-up go first, in the order they were made.
    for (auto& held : s.held) s.writer->Push(std::move(held));
    s.held.clear();
    Emit(s, std::move(line));
    SdkLog(s, LOG_INFO, "recording to " + s.writer->file().string());
}

void AnalyticsSdk::SetStorage(Storage storage) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.storage = std::move(storage);
}

void AnalyticsSdk::SetLocationReporting(bool on, const std::string& country) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.location = on;
    s.country = on ? country : std::string();
}

bool AnalyticsSdk::locationReporting() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.location;
}

bool AnalyticsSdk::LogEvent(const std::string& name, const EventParams& params) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Checked before BeginLine, so a refused event uses up no sequence number.
    if (name.empty()) {
        SdkLog(s, LOG_WARN, "event without a name dropped");
        return false;
    }
    std::string line = BeginLine(s, "event");
    line += ",\"name\":";
    AnalyticsJson::AppendString(line, name);
    line += ",\"params\":";
    AnalyticsJson::AppendObject(line, params);
    Emit(s, std::move(line));
    return true;
}

void AnalyticsSdk::ReportError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                               const EventParams& params) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    std::string line = BeginLine(s, "error");
    line += ",\"id\":";
    AnalyticsJson::AppendString(line, errorId);
    line += ",\"message\":";
    AnalyticsJson::AppendString(line, message);
    line += ",\"class\":";
    AnalyticsJson::AppendString(line, errorClass);
    line += ",\"params\":";
    AnalyticsJson::AppendObject(line, params);
    Emit(s, std::move(line));
}

void AnalyticsSdk::SetUserId(const std::string& uid) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Set before the line is started, so the "user" line already carries the new id.
    s.uid = uid;
    std::string line = BeginLine(s, "user");
    // BeginLine leaves out an empty id, so clearing it is written out here; otherwise the line
    // would not show the change.
    if (uid.empty()) line += ",\"uid\":\"\"";
    Emit(s, std::move(line));
}

bool AnalyticsSdk::isBuilt() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.writer != nullptr;
}

std::string AnalyticsSdk::apiKey() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.apiKey;
}

bool AnalyticsSdk::Flush(std::chrono::milliseconds timeout) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    // Lines held before Build do not count as flushed: without a writer the result is false.
    if (!s.writer) return false;
    // Flush waits on the writer's own lock; holding ours keeps the writer alive meanwhile.
    return s.writer->Flush(timeout);
}

void AnalyticsSdk::Shutdown() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Destroying the writer writes its queue and joins its thread. The storage settings, clock and
    // listener are kept for a later Build.
    s.writer.reset();
    s.held.clear();
    s.apiKey.clear();
    s.uid.clear();
    s.country.clear();
    s.location = false;
    s.logEnabled = false;
    s.logLevel = LOG_WARN;
    s.crashReporting = false;
    s.seq = 0;
}

std::filesystem::path AnalyticsSdk::logFile() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A running writer answers with the file it really uses, even if SetStorage has been called
    // since; otherwise the path is the one Build would use.
    if (s.writer) return s.writer->file();
    return DataFolder::Path() / s.storage.fileName;
}

std::filesystem::path AnalyticsSdk::rotatedFile(int n) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return AnalyticsLogWriter::RotatedFile(s.writer ? s.writer->file() : DataFolder::Path() / s.storage.fileName, n);
}

void AnalyticsSdk::SetBatchListener(BatchListener listener) {
    State& s = S();
    // The callback holds this mutex while the listener runs, so the swap waits for a running call
    // to end, and the old listener is not called after this returns.
    std::lock_guard lock(s.listenerMutex);
    s.listener = std::move(listener);
}

void AnalyticsSdk::SetClock(std::function<int64_t()> nowMs) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.clock = std::move(nowMs);
}

}  // namespace Engine
