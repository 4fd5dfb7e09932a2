// The two ad wait panels: a dark full-screen cover with a turning loading ring and a notice
// shown when the ad could not load in time; the video panel also has a cancel button.
#include "content/templates/PanelKit.h"
#include "content/templates/PanelTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "screens/ads/PanelAdInterstitial.h"
#include "screens/ads/PanelAdRewardVideo.h"

using namespace Engine;

namespace {

// Builds what both panels share and returns the root, handing the panel component back through
// `panel`. P is deduced from that pointer's type and must have the members `widLoading` and
// `widFailed`.
template <class P>
GameObject* BuildWait(const std::string& name, P*& panel) {
    GameObject* root;
    panel = PanelKit::Root<P>(name, root, Tavix::PanelBackdropType::Black);
    Transform* win = PanelKit::Window(root, 0.15f);
    GameObject* loading = GameObject::Create("Loading", win);
    UISprite* ring = PanelKit::Sprite(loading->transform(), "Spinner", "pnl_spinner", 160, 160, {0, 60, 0}, 2);
    auto* spin = ring->gameObject()->AddComponent<TweenRotation>();
    spin->from = {0, 0, 0};
    // A full turn ends at the angle it began with, so the jump back at each loop is not visible.
    spin->to = {0, 0, -360};
    spin->duration = 1.0f;
    spin->style = UITweener::Style::Loop;
    PanelKit::Label(loading->transform(), "Wait", "@ad.wait", 56, {0, -90, 0}, 2, PanelKit::White());
    GameObject* failed = GameObject::Create("Failed", win);
    PanelKit::Label(failed->transform(), "Notice", "@ad.failed", 52, {0, 0, 0}, 2, PanelKit::White(), 900);
    // The notice starts hidden and the loading ring visible. Both objects are handed to the panel
    // below so that it can switch between them.
    failed->SetActive(false);
    panel->widLoading = loading;
    panel->widFailed = failed;
    return root;
}

}  // namespace

GameObject* PanelTemplates::BuildAdRewardVideo() {
    // Left unset here because BuildWait assigns it through its reference parameter before it is
    // used.
    PanelAdRewardVideo* panel;
    GameObject* root = BuildWait("PanelAdRewardVideo", panel);
    // The window is fetched as the root's first child, so this relies on the order in which the
    // shared builder creates the children. Anything placed ahead of the window would receive the
    // button instead.
    Transform* win = root->transform()->GetChild(0);
    panel->btnCancel = PanelKit::Button(win, "BtnCancel", "pnl_btn_gray", "@ui.cancel", 420, 130, {0, -420, 0}, 3);
    return root;
}

GameObject* PanelTemplates::BuildAdInterstitial() {
    // Serves only to select the panel type for the template; the component itself stays attached
    // to the returned root.
    PanelAdInterstitial* panel;
    return BuildWait("PanelAdInterstitial", panel);
}
