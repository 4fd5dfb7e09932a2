#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <thread>

namespace Engine {
namespace {

struct Entry {
    int id;
    bool threaded;
    Log::Listener fn;
};

struct LogState {
    std::recursive_mutex mutex;
    std::vector<Entry> listeners;
    std::vector<LogMessage> pending;
    int nextId = 1;
    std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> echo{true};
    std::atomic<bool> verbose{false};
};

LogState& State() {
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

}  // namespace

void Log::Debug(const std::string& t) { Write(LogLevel::Debug, t); }
void Log::Info(const std::string& t) { Write(LogLevel::Info, t); }
void Log::Warning(const std::string& t) { Write(LogLevel::Warning, t); }
void Log::Error(const std::string& t) { Write(LogLevel::Error, t); }

void Log::Write(LogLevel level, const std::string& text, const std::string& stackTrace) {
    LogState& s = State();
    if (s.echo && (level != LogLevel::Debug || s.verbose))
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    LogMessage msg{level, text, stackTrace};
    std::vector<Listener> now;
    {
        std::lock_guard lock(s.mutex);
        bool main = std::this_thread::get_id() == s.mainThread;
        for (auto& e : s.listeners)
            if (e.threaded || main) now.push_back(e.fn);
        if (!main) s.pending.push_back(msg);
    }
    for (auto& fn : now) fn(msg);
}

int Log::AddListener(Listener l) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.push_back({id, false, std::move(l)});
    return id;
}

int Log::AddThreadedListener(Listener l) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.push_back({id, true, std::move(l)});
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    auto& v = State().listeners;
    std::erase_if(v, [id](const Entry& e) { return e.id == id; });
}

void Log::DrainPending() {
    LogState& s = State();
    std::vector<LogMessage> msgs;
    std::vector<Listener> fns;
    {
        std::lock_guard lock(s.mutex);
        msgs.swap(s.pending);
        for (auto& e : s.listeners)
            if (!e.threaded) fns.push_back(e.fn);
    }
    for (auto& m : msgs)
        for (auto& fn : fns) fn(m);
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
    id_ = Log::AddThreadedListener([this](const LogMessage& m) {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
    });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<LogMessage> LogCapture::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

int LogCapture::Count(const std::string& contains) const {
    std::lock_guard lock(mutex_);
    int n = 0;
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
