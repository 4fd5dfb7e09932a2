#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class VPanelOption;

// The templates of the menus and small panels (option, pause, restart question, resume notice,
// item aiming and item offer, review, privacy, consent, tutorial), of the two item buttons and of
// the item toast, registered by resource path; Register also enters the panel keys in the panel
// table.
struct MenuTemplates final {
    MenuTemplates() = delete;

    // The toast of an item the board cannot use now.
    static constexpr const char* kFeedbackItem = "UI/WidgetFeedbackItem";

    static void Register();

    static Engine::GameObject* BuildOption();
    static Engine::GameObject* BuildPause();
    static Engine::GameObject* BuildConfirmRestart();
    static Engine::GameObject* BuildResume();
    static Engine::GameObject* BuildItemUse();
    static Engine::GameObject* BuildItemBuy();
    static Engine::GameObject* BuildReview();
    static Engine::GameObject* BuildPrivacyPolicy();
    static Engine::GameObject* BuildAgreement();
    static Engine::GameObject* BuildTutorial();
    // Item buttons for the play screen: the offer kind and the timer kind.
    static Engine::GameObject* BuildUseItemN();
    static Engine::GameObject* BuildUseItemT();
    // The toast that tells of trouble with the saved data.
    static Engine::GameObject* BuildToastNotice();
    static Engine::GameObject* BuildFeedbackItem();

    // The rows both menus share: the three switches, the sensitivity slider and the language
    // button, from `top` downwards; answers the y below the last row.
    static float AddSettings(VPanelOption* panel, Engine::Transform* window, float top);
    // The sign-in, sign-out, leaderboard and achievement buttons on two rows from y.
    static void AddSocial(VPanelOption* panel, Engine::Transform* window, float y, bool withSignIn);
};
