#pragma once

namespace Engine {
class GameObject;
}

// The two views of a level-up panel: the new level first, then the reward.
struct LevelUpViews final {
    LevelUpViews() = delete;
    // On opening: a success vibration, one more towards the next interstitial, the level view.
    static void Open(Engine::GameObject* widLevel, Engine::GameObject* widReward);
    static void ShowReward(Engine::GameObject* widLevel, Engine::GameObject* widReward);
};
