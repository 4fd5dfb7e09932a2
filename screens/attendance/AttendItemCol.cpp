/*
 * Fills one day of the attendance table: the day text, up to two rewards and the one marker that
 * fits the state.
 */
#include "screens/attendance/AttendItemCol.h"

#include <string>

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "screens/rewards/RewardView.h"
#include "screens/rewards/Visibility.h"
#include "ui/localisation/Localization2.h"

void AttendItemCol::Init(int day, const std::vector<ChestProduct>& rewards, AttendState state_) {
    state = state_;
    // For day 3 the text looked up is "@attend.day|3".
    const std::string dayText = Tavix::Localization2::Get("@attend.day|" + std::to_string(day));
    for (auto& l : lblDay)
        if (auto* label = l.get()) label->text(dayText);
    // Rewards after the second are not drawn, and with fewer than two the unused labels and icons
    // keep what they showed.
    if (!rewards.empty()) DrawReward(rewards[0], lblAmount, sprReward);
    if (rewards.size() > 1) DrawReward(rewards[1], lblAmount2, sprReward2);
    // All three markers go off first, so a second Init with another state leaves just one on.
    Visibility::Set(widClaimed.get(), false);
    Visibility::Set(widOpened.get(), false);
    Visibility::Set(widLocked.get(), false);
    switch (state) {
        case AttendState::Claimed: Visibility::Set(widClaimed.get(), true); break;
        case AttendState::Opened: Visibility::Set(widOpened.get(), true); break;
        case AttendState::Locked: Visibility::Set(widLocked.get(), true); break;
    }
}

void AttendItemCol::DrawReward(const ChestProduct& reward, const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                               const std::vector<Engine::Ref<Engine::UISprite>>& sprites) {
    for (auto& l : labels)
        if (auto* label = l.get()) label->text("X" + std::to_string(reward.amount));
    for (auto& s : sprites) RewardView::DrawIcon(s.get(), reward.type);
}
