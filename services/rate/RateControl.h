#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singletons/SingletonMB.h"
#include "services/rate/RatePromptRepeatType.h"
#include "services/rate/RatePromptRule.h"
#include "services/rate/RatePromptType.h"

namespace Tavix {

// When to ask for a store rating. The state lives in six checked integer preferences and starts
// over with every new build. The operations are static; the component only gives the service
// its place among the singletons.
class RateControl : public SingletonMB<RateControl> {
public:
    static constexpr std::string_view LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr std::string_view FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr std::string_view CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr std::string_view ASKED = "_RATE_ASKED";
    static constexpr std::string_view LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr std::string_view RATED = "_RATE_RATED";

    static void Init(int32_t version);
    // May count a Count rule's evaluation and restart the time since the last ask.
    static bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                             const std::vector<RatePromptRule>& rules);
    // Opens the store's review page; an empty id names this application.
    static void ShowPrompt(const std::string& appId);

    static int32_t timeSinceFirstLaunch();
    static int32_t timeSinceLastAsked();
    static bool asked();
    static bool rated();
};

}  // namespace Tavix
