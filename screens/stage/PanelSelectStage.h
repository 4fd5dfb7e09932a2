#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "screens/offers/WidgetProductBuy.h"

// "select_stage": a new game from stage 1, or straight at one of three skip goals: the first for
// a rewarded video, the second and third for coins once that goal has been cleared.
class PanelSelectStage : public PanelBase {
public:
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIButton> btnPlay;
    Engine::Ref<WidgetProductBuy> btnAd_BuyStage1;
    Engine::Ref<Engine::UITexture> texGoal1;
    Engine::Ref<Engine::UILabel> lblGoal1;
    Engine::Ref<Engine::GameObject> widLockedBuyStage2;
    Engine::Ref<WidgetProductBuy> btnCoin_BuyStage2;
    Engine::Ref<Engine::UITexture> texGoal2;
    Engine::Ref<Engine::UILabel> lblGoal2;
    Engine::Ref<Engine::GameObject> widLockedBuyStage3;
    Engine::Ref<WidgetProductBuy> btnCoin_BuyStage3;
    Engine::Ref<Engine::UITexture> texGoal3;
    Engine::Ref<Engine::UILabel> lblGoal3;

    void OnAwake() override;
    void OnStart() override;
    void OnClick_Play();
    void OnClick_Close();
    // n = 1, 2, 3: start at skip goal n when paid.
    void OnCompleteBuyStage(int n, bool success);

    // Skip goal n (1 to 3), or 0 when the settings have none.
    static int SkipGoal(int n);

private:
    void InitSkip(int n, WidgetProductBuy* offer, Engine::GameObject* lock, int lastCleared);
    void StartGame(int skipId);
    bool leaving_ = false;
};
