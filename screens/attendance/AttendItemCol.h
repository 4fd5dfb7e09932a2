#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"

namespace Engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace Engine

// One day of the attendance week: its number, its one or two rewards and whether it is past,
// today or still to come.
class AttendItemCol : public Engine::Component {
public:
    enum class AttendState { Claimed = 0, Opened = 1, Locked = 2 };

    // --- authored ---
    std::vector<Engine::Ref<Engine::UILabel>> lblDay;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmount;
    std::vector<Engine::Ref<Engine::UILabel>> lblAmount2;
    std::vector<Engine::Ref<Engine::UISprite>> sprReward;
    std::vector<Engine::Ref<Engine::UISprite>> sprReward2;
    Engine::Ref<Engine::GameObject> widClaimed;
    Engine::Ref<Engine::GameObject> widOpened;
    Engine::Ref<Engine::GameObject> widLocked;

    AttendState state = AttendState::Locked;

    void Init(int day, const std::vector<ChestProduct>& rewards, AttendState state_);
    static void DrawReward(const ChestProduct& reward, const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                           const std::vector<Engine::Ref<Engine::UISprite>>& sprites);
};
