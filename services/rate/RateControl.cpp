/*
 * Decides from stored preferences whether a rating prompt is due. Init starts the stored state
 * over for a new version, and ShouldPrompt reads that state and, for some rules, writes it back.
 * Each call goes to the preferences, as nothing is held in memory.
 */
#include "services/rate/RateControl.h"

#include <algorithm>

#include "core/time/TimeUtil.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

namespace Tavix {
namespace {

int32_t Read(std::string_view key) { return EncryptedPlayerPrefs::GetInt(std::string(key), 0); }
void Write(std::string_view key, int32_t value) { EncryptedPlayerPrefs::SetInt(std::string(key), value); }

// Seconds since a stored time stamp; 0 while the stamp is 0 (never). Worked out in 64 bits: a
// stamp edited to an extreme must not overflow.
int32_t SecondsSince(std::string_view key) {
    int64_t then = Read(key);
    if (then == 0) return 0;
    // A stamp ahead of the clock gives a negative result, which fails any positive amount.
    int64_t d = static_cast<int64_t>(TimeUtil::GetTimeStamp()) - then;
    return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

}  // namespace

void RateControl::Init(int32_t version) {
    bool newBuild = version != Read(LAST_VERSION);
    if (newBuild) Write(LAST_VERSION, version);
    // The same version keeps its state unless no first launch time is stored.
    if (!newBuild && Read(FIRST_LAUNCH_TIME) != 0) return;
    Write(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
    Write(CHECK_COUNT, 0);
    Write(ASKED, 0);
    Write(LAST_ASKED_TIME, 0);
    Write(RATED, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               const std::vector<RatePromptRule>& rules) {
    if (promptType == RatePromptType::None) return false;
    if (promptType == RatePromptType::Once) return repeatType == RatePromptRepeatType::Rated ? !rated() : !asked();
    // Having rated ends the prompts under both repeat types; having been asked ends them only
    // under Once.
    if (rated() || (repeatType == RatePromptRepeatType::Once && asked())) return false;

    bool result = true;
    // Every rule is looked at, even once the answer is no: a Count rule counts each look.
    for (const RatePromptRule& rule : rules) {
        switch (rule.condition) {
            case RateCondition::LaunchTime:
                result = result && timeSinceFirstLaunch() >= rule.amount;
                break;
            case RateCondition::Count: {
                // The unsigned addition makes a stored INT32_MAX wrap to a negative count instead
                // of overflowing a signed integer.
                int32_t count = static_cast<int32_t>(static_cast<uint32_t>(Read(CHECK_COUNT)) + 1u);
                Write(CHECK_COUNT, count);
                // With amount 3, two looks store 1 and 2 and refuse, and the third passes. Under
                // Rated the count then returns to 0, so three more looks are needed. Only rules
                // earlier in the list affect that reset, so their order matters.
                if (count < rule.amount) result = false;
                else if (result && repeatType == RatePromptRepeatType::Rated) Write(CHECK_COUNT, 0);
                break;
            }
            case RateCondition::Time:
                if (timeSinceLastAsked() < rule.amount) result = false;
                else if (result && repeatType == RatePromptRepeatType::Rated)
                    Write(LAST_ASKED_TIME, TimeUtil::GetTimeStamp());
                break;
            default:
                break;
        }
    }
    return result;
}

void RateControl::ShowPrompt(const std::string& appId) { DeviceUtil::OpenMarketForReview(appId); }

int32_t RateControl::timeSinceFirstLaunch() { return SecondsSince(FIRST_LAUNCH_TIME); }

int32_t RateControl::timeSinceLastAsked() { return SecondsSince(LAST_ASKED_TIME); }

bool RateControl::asked() { return Read(ASKED) == 1; }

bool RateControl::rated() { return Read(RATED) == 1; }

}  // namespace Tavix
