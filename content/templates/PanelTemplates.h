#pragma once

namespace Engine {
class GameObject;
}

// The templates of the reward, offer-feedback, game-over, level-up, stage and ad wait panels,
// registered by resource path; Register also enters their panel keys in the panel table.
struct PanelTemplates final {
    PanelTemplates() = delete;

    static void Register();

    static Engine::GameObject* BuildAdRewardVideo();
    static Engine::GameObject* BuildAdInterstitial();
    static Engine::GameObject* BuildRewardCoin();
    static Engine::GameObject* BuildRewardChef();
    static Engine::GameObject* BuildRewardAttend();
    static Engine::GameObject* BuildRewardChest();
    static Engine::GameObject* BuildRewardChestMore();
    static Engine::GameObject* BuildRewardLevelupChest();
    static Engine::GameObject* BuildNeedCoin();
    static Engine::GameObject* BuildGameOver();
    static Engine::GameObject* BuildLevelUpEven();
    static Engine::GameObject* BuildLevelUpOdd();
    static Engine::GameObject* BuildSelectStage();
    static Engine::GameObject* BuildStageStart();
    static Engine::GameObject* BuildStageClear();
};
