#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/widgets/UIButton.h"
#include "screens/base/PanelBase.h"
#include "screens/title/WidgetCrossPromotion.h"

// The title scene's panel: play, option, leaderboard, chef shop and collection book buttons, the
// cross-promotion clip of another app, and the game-services sign-in check one frame after it
// starts, with the "social_login" wait panel while a sign-in runs.
class PanelTitle : public PanelBase {
public:
    static constexpr const char* kPromotionLocation = "common";
    // Runs each time a title becomes interactive: its buttons are bound and the loading screen of
    // the change to it has closed. The executable installs it to report start-up times.
    static inline std::function<void()> onInteractive;

    Engine::Ref<Engine::UIButton> btnPlay;
    Engine::Ref<Engine::UIButton> btnOption;
    Engine::Ref<Engine::UIButton> btnLeaderboard;
    Engine::Ref<Engine::UIButton> btnChef;
    Engine::Ref<Engine::UIButton> btnBook;
    Engine::Ref<WidgetCrossPromotion> crosspromotion;

    void OnAwake() override;
    void OnStart() override;

    void OnClick_Play();
    void OnClick_Option();
    void OnClick_Leaderboard();
    void OnClick_Chef();
    void OnClick_Book();

    void CheckSocial(bool blockUI, bool delay);

private:
    void BindButtons();
    void CheckCrossPromotion();
    void OnCrossPromotionInitialized(bool success);
    void DestroyCrossPromotion();
    void DoCheckSocial();
    // The panel's navigator while the panel is open and its object lives; null otherwise.
    Tavix::UINavigationController* LiveNavigator() const;
    void OnSocial_LoginBefore();
    void OnSocial_LoginFinished(bool success);
    void OnSocial_Completed(bool success);
};
