/*
 * Passes failure reports to a replaceable recorder, or stores them while there is none.
 * RecordException turns an exception into a name and a message and goes through
 * RecordCustomException, where that choice is made. The recorder and the stored reports share one
 * state object, created on first use, so a report made during static initialisation finds it
 * ready.
 */
#include "runtime/files/AnalyticControlHook.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace Tavix {
namespace {

constexpr std::size_t kKeepLimit = 100;

struct State {
    AnalyticControlHook::Recorder recorder;
    std::vector<AnalyticControlHook::Report> kept;
};

State& state() {
    static State s;
    return s;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

}  // namespace

void AnalyticControlHook::RecordCustomException(const std::string& name, const std::string& reason,
                                                const std::string& stackTrace) {
    State& s = state();
    if (s.recorder) {
        // The caller is in the middle of a failure already; a faulty recorder must not add one.
        try {
            // A report whose recorder throws is logged and not added to the kept list.
            s.recorder(name, reason, stackTrace);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("[TAVIX::AnalyticControlHook] RecordCustomException:: ") + e.what());
        }
        return;
    }
    // With 100 reports kept, the next one first removes the oldest, so the list stays at 100.
    if (s.kept.size() >= kKeepLimit) s.kept.erase(s.kept.begin());
    s.kept.push_back({name, reason, stackTrace});
}

void AnalyticControlHook::RecordException(const std::exception& e, const std::string& stackTrace) {
    // typeid on a polymorphic reference gives the dynamic type, so a std::runtime_error caught as
    // std::exception is still reported as std::runtime_error.
    RecordCustomException(Demangle(typeid(e).name()), e.what(), stackTrace);
}

// Reports kept so far stay in the list; they are not replayed to the new recorder.
void AnalyticControlHook::Install(Recorder recorder) { state().recorder = std::move(recorder); }

bool AnalyticControlHook::installed() { return static_cast<bool>(state().recorder); }

const std::vector<AnalyticControlHook::Report>& AnalyticControlHook::kept() { return state().kept; }

void AnalyticControlHook::ClearKept() { state().kept.clear(); }

}  // namespace Tavix
