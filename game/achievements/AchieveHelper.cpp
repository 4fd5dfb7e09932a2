/*
 * Translates between achievements and the rewards they give, where one reward number stands for
 * either a chef or a decoration. Init builds the reward-to-setting map that GetAchieveStatus
 * searches, so it has to run first. GetNewUnlocked grants chefs and marks the achievements as
 * settled, while GetUnlockedDecos only derives decoration ids from what is unlocked. InstallHooks
 * makes these reachable from G and GameDataHooks through function objects.
 */
#include "game/achievements/AchieveHelper.h"

#include "engine/storage/PrefBatch.h"

#include "core/text/Culture.h"
#include "game/app/G.h"
#include "game/data/GameData.h"
#include "game/data/GameDataHooks.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveSettings.h"
#include "services/achievements/DefineAchieveKeys.h"

using Tavix::Achievement::AchieveControl;
using Tavix::Achievement::AchieveSettings;

namespace {

// Rewards up to and including this number are chef ids; a higher one is a decoration id plus this
// offset, so 1003 means decoration 3.
constexpr int32_t kLastChefReward = 1000;

}  // namespace

std::string AchieveHelper::AchieveStatus::ToString() const {
    return "R:" + std::to_string(rewardId) + " , A:" + std::to_string(achieveId) + " , " + std::to_string(current) +
           "/" + std::to_string(total) + " (" + Tavix::Culture::FormatFloat(progress) + ")";
}

void AchieveHelper::Init() {
    // Clearing first lets Init run again without stale entries. If two settings share a rewardId,
    // the later one wins.
    rewardIdToSettingId.clear();
    AchieveSettings* settings = AchieveSettings::instance();
    for (int32_t id : settings->ids())
        if (auto* s = (*settings)[id]) rewardIdToSettingId[s->rewardId] = id;
}

AchieveHelper::AchieveStatus AchieveHelper::GetAchieveStatus(int32_t rewardId) {
    AchieveStatus status;
    status.rewardId = rewardId;
    auto it = rewardIdToSettingId.find(rewardId);
    // An unknown reward yields a status with only rewardId filled in, the same as when the setting
    // itself is gone.
    if (it == rewardIdToSettingId.end()) return status;
    auto* s = (*AchieveSettings::instance())[it->second];
    if (!s) return status;
    status.achieveId = it->second;
    status.desc = s->description;
    status.current = s->current();
    status.total = s->total();
    status.progress = s->progress();
    return status;
}

std::vector<int32_t> AchieveHelper::GetRewards(const std::vector<int32_t>& unlocked) {
    std::vector<int32_t> rewards;
    for (int32_t id : unlocked) {
        int32_t reward = AchieveControl::GetReward(id);
        // Achievements whose reward is zero or negative add nothing, so the result can be shorter
        // than the input and its positions do not match.
        if (reward > 0) rewards.push_back(reward);
    }
    AchieveControl::Flush();
    return rewards;
}

std::vector<int32_t> AchieveHelper::GetUnlockedDecos() {
    std::vector<int32_t> decos;
    for (int32_t reward : GetRewards(AchieveSettings::instance()->GetUnlockedAchieveIds()))
        if (reward > kLastChefReward) decos.push_back(reward - kLastChefReward);
    return decos;
}

std::optional<std::vector<int32_t>> AchieveHelper::GetNewUnlocked() {
    Engine::PrefBatch batch;  // every chef granted and the granted marker, in one transaction
    std::vector<int32_t> unlocked = AchieveControl::GetNewUnlockedAchieveIds();
    std::vector<int32_t> rewards = GetRewards(unlocked);
    for (int32_t reward : rewards)
        if (reward <= kLastChefReward) GameData::instance()->AddChef(reward);
    // Settled only once granted: a program ended before this line hands them out next time.
    AchieveControl::MarkGranted(unlocked);
    // Tested after marking, so achievements without a reward are settled too. The returned list
    // still holds decoration rewards, which were not granted in the loop above.
    if (rewards.empty()) return std::nullopt;
    return rewards;
}

void AchieveHelper::InstallHooks() {
    // The unqualified Init is AchieveHelper's own, so this one hook also fills the reward map.
    G::initAchievements = [] {
        AchieveControl::Init();
        Init();
    };
    GameDataHooks::getNewUnlocked = [] { return GetNewUnlocked(); };
    GameDataHooks::getGatchaCount = [] {
        return AchieveControl::Get(std::string(Tavix::Achievement::DefineAchieveKeys::CAT_GATCHA), "", "", false);
    };
}
