/*
 * Prints log messages to stderr and hands them to listeners. Write delivers at once to threaded
 * listeners and, on the main thread, to plain ones too; from other threads it also queues the
 * message, and DrainPending later gives it to the plain listeners. A dispatch calls listeners
 * without holding the state's mutex, so each entry is pinned by a busy count that RemoveListener
 * waits on. LogCapture is a threaded listener that stores what it receives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <cstdio>
#include <thread>

namespace Engine {
namespace {

struct Entry {
    int id;
    bool threaded;
    Log::Listener fn;
    bool removed = false;  // guarded by the state's mutex
    int busy = 0;          // dispatches holding this entry, guarded by the state's mutex
};

struct LogState {
    std::recursive_mutex mutex;
    // The _any variant is needed because std::condition_variable waits only on a lock over
    // std::mutex, not a recursive one.
    std::condition_variable_any idle;
    std::vector<std::shared_ptr<Entry>> listeners;
    std::vector<LogMessage> pending;
    int nextId = 1;
    // The thread that first touches the log state counts as main until SetMainThread is called.
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> echo{true};
    std::atomic<bool> verbose{false};
};

// Entries this thread is dispatching to right now; a listener may remove itself or another one
// without waiting for its own call to end.
thread_local std::vector<const Entry*> t_held;

LogState& State() {
    // Built on first use, so logging works even from the initialisers of other static objects.
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

// Calls each held entry unless it was removed meanwhile; removal waits until no other thread
// holds the entry, so a listener is never called once RemoveListener returned.
class Dispatch {
public:
    Dispatch() = default;
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    // Caller holds the state's mutex.
    void Hold(const std::shared_ptr<Entry>& e) {
        ++e->busy;
        held_.push_back(e);
        t_held.push_back(e.get());
    }
    void Call(const LogMessage& m) {
        LogState& s = State();
        for (auto& e : held_) {
            {
                // The lock covers only the flag check. Calling fn outside it lets other threads
                // log meanwhile, and the busy count keeps removal waiting.
                std::lock_guard lock(s.mutex);
                if (e->removed) continue;
            }
            e->fn(m);
        }
    }
    ~Dispatch() {
        if (held_.empty()) return;
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        for (auto& e : held_) {
            --e->busy;
            // Erases one occurrence only, since nested logging can hold the same entry several
            // times on this thread.
            auto it = std::find(t_held.begin(), t_held.end(), e.get());
            if (it != t_held.end()) t_held.erase(it);
        }
        s.idle.notify_all();
    }

private:
    std::vector<std::shared_ptr<Entry>> held_;
};

}  // namespace

void Log::Debug(const std::string& t) { Write(LogLevel::Debug, t); }
void Log::Info(const std::string& t) { Write(LogLevel::Info, t); }
void Log::Warning(const std::string& t) { Write(LogLevel::Warning, t); }
void Log::Error(const std::string& t) { Write(LogLevel::Error, t); }

void Log::Write(LogLevel level, const std::string& text, const std::string& stackTrace) {
    LogState& s = State();
    // The echo settings affect stderr alone: a Debug message that is not printed still reaches
    // listeners.
    if (s.echo && (level != LogLevel::Debug || s.verbose))
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    LogMessage msg{level, text, stackTrace};
    // Declared outside the locked block so the holds last until the listeners have returned.
    Dispatch now;
    {
        std::lock_guard lock(s.mutex);
        bool main = std::this_thread::get_id() == s.mainThread;
        for (auto& e : s.listeners)
            if (e->threaded || main) now.Hold(e);
        if (!main) s.pending.push_back(msg);
    }
    now.Call(msg);
}

int Log::AddListener(Listener l) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.push_back(std::make_shared<Entry>(Entry{id, false, std::move(l)}));
    return id;
}

int Log::AddThreadedListener(Listener l) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.push_back(std::make_shared<Entry>(Entry{id, true, std::move(l)}));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::unique_lock lock(s.mutex);
    auto it = std::find_if(s.listeners.begin(), s.listeners.end(), [id](auto& e) { return e->id == id; });
    if (it == s.listeners.end()) return;
    std::shared_ptr<Entry> e = *it;
    s.listeners.erase(it);
    e->removed = true;
    // Wait for calls in flight on other threads; this thread's own holds cannot end while it waits.
    auto own = [&] { return static_cast<int>(std::count(t_held.begin(), t_held.end(), e.get())); };
    // With busy at 3 and two of those holds on this thread, the wait ends once busy drops to 2.
    // Waiting for 0 would block a listener that removes itself forever.
    s.idle.wait(lock, [&] { return e->busy <= own(); });
}

void Log::DrainPending() {
    LogState& s = State();
    std::vector<LogMessage> msgs;
    Dispatch fns;
    {
        std::lock_guard lock(s.mutex);
        // Swapping empties the queue under the lock, so messages queued by other threads during
        // delivery wait for the next drain.
        msgs.swap(s.pending);
        if (msgs.empty()) return;
        for (auto& e : s.listeners)
            if (!e->threaded) fns.Hold(e);
    }
    for (auto& m : msgs) fns.Call(m);
}

void Log::SetMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() {
    std::lock_guard lock(State().mutex);
    return std::this_thread::get_id() == State().mainThread;
}

void Log::SetEcho(bool on) { State().echo = on; }
void Log::SetVerbose(bool on) { State().verbose = on; }

LogCapture::LogCapture() {
    // Registered as threaded so that messages from any thread are stored immediately; they can
    // arrive concurrently, hence the capture's own mutex.
    id_ = Log::AddThreadedListener([this](const LogMessage& m) {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
    });
}

// Removal waits for calls on other threads, so none still uses the captured this when the members
// are destroyed.
LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<LogMessage> LogCapture::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

int LogCapture::Count(const std::string& contains) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // The search is case-sensitive, and a message containing the text twice counts once.
    for (auto& m : messages_)
        if (m.text.find(contains) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level, const std::string& contains) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& m : messages_)
        if (m.level == level && m.text.find(contains) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace Engine
