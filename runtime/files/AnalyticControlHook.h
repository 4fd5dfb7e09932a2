#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Tavix {

// The file layers report failed writes as custom exceptions to analytics, which lives above
// them. Analytics installs its recorder here at start-up; until then reports are kept in a
// short list that tests and a debugger can look at.
class AnalyticControlHook final {
public:
    AnalyticControlHook() = delete;

    using Recorder = std::function<void(const std::string& name, const std::string& reason,
                                        const std::string& stackTrace)>;

    struct Report {
        std::string name;
        std::string reason;
        std::string stackTrace;
        bool operator==(const Report&) const = default;
    };

    // Hands the report to the installed recorder, or keeps it. Never throws.
    static void RecordCustomException(const std::string& name, const std::string& reason,
                                      const std::string& stackTrace);
    // Reports a caught exception under its type's name and message.
    static void RecordException(const std::exception& e, const std::string& stackTrace = {});

    // Null goes back to keeping reports.
    static void Install(Recorder recorder);
    static bool installed();

    // Reports kept while no recorder is installed (oldest first; the oldest are dropped past 100).
    static const std::vector<Report>& kept();
    static void ClearKept();
};

}  // namespace Tavix
