/*
 * Takes a request for a platform screen from the tap to the answer. Open blocks input, registers
 * the login handlers and then calls the chosen SocialControl method, whose callback lifts the
 * block. The handlers push a wait panel when a sign-in starts and pop it when it ends.
 */
#include "screens/social/SocialHelper.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameDataHooks.h"
#include "screens/social/SocialAchieveKeys.h"
#include "services/social/SocialControl.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/navigation/UIPanelController.h"

using Tavix::SocialControl;
using Tavix::UINavigationController;
using Tavix::UIPanelController;

namespace {

constexpr const char* kLoginPanel = "social_login";

using Show = void (SocialControl::*)(SocialControl::Callback);

// Both public calls share this path and differ only in the member function passed as show. With a
// null navigator the request still goes out, but without blocker or wait panel.
void Open(UINavigationController* nav, Show show) {
    Engine::Ref<UINavigationController> navRef(nav);
    if (nav) nav->ToggleBlockerPanel(true);
    // The wait panel this call pushed; only that one is popped again, so a push that failed
    // never takes the menu underneath with it.
    auto pushed = std::make_shared<Engine::Ref<UIPanelController>>();
    SocialControl* social = SocialControl::instance();
    // Registered before show is called, so the handlers are in place if a sign-in starts at once.
    // They share one slot, by which the second finds the panel the first pushed.
    social->RegistLoginHandle(
        [navRef, pushed] {
            UINavigationController* n = navRef.get();
            if (!n) return;
            try {
                *pushed = Engine::Ref<UIPanelController>(n->PushPanel(kLoginPanel));
            } catch (const std::exception& e) {
                // After a failed push the slot stays empty, so the end handler pops nothing.
                Engine::Log::Error(std::string("[SocialHelper] ++ onStart:: ") + e.what());
            }
        },
        [navRef, pushed](bool success) {
            UINavigationController* n = navRef.get();
            if (UIPanelController* p = pushed->get(); n && p) n->PopPanel(p);
            *pushed = {};
            if (success) AnalyticHelper::ReportLogin();
        });
    (social->*show)([navRef](bool) {
        // The result is ignored because a failed request must unblock input as well.
        if (UINavigationController* n = navRef.get()) n->ToggleBlockerPanel(false);
    });
}

}  // namespace

void SocialHelper::OpenLeaderboard(UINavigationController* navigationController) {
    Open(navigationController, &SocialControl::ShowLeaderboard);
}

void SocialHelper::OpenAchievement(UINavigationController* navigationController) {
    Open(navigationController, &SocialControl::ShowAchievements);
}

void SocialHelper::InstallHooks() {
    GameDataHooks::reportBestScore = [](int score) {
        SocialControl::instance()->SetScore(SocialAchieveKeys::LEADER_SCORE, score);
    };
}
