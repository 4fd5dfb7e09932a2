/*
 * Builds the first screens in code and registers each builder under its resource key. Register
 * only stores the functions; the objects are made when a builder runs. Each panel builder gets its
 * root from PanelKit, lays a cover or box over it and binds the parts its panel class needs. The
 * title places the promotion widget through its key instead of calling the builder, so that key
 * has to be registered before a title is built.
 */
#include "content/templates/TitleTemplates.h"

#include <string>

#include "content/templates/PanelKit.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/title/PanelSocialLogin.h"
#include "screens/title/PanelSplash.h"
#include "screens/title/PanelTitle.h"
#include "screens/title/WidgetCrossPromotion.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/navigation/PanelPrefabs.h"

using namespace Engine;

namespace {

const Color kBackground = Color::FromBytes(250, 236, 214);

// A full-screen colour; one that catches touches keeps them from the screens under it, one that
// does not leaves taps to the fall-through catcher.
void Cover(Transform* parent, Color color, bool catchTouches) {
    // A white square of the menu atlas, so the menu screens never need the board art.
    UISprite* cover = PanelKit::Sprite(parent, "Cover", "pnl_dim", 4000, 4000, {}, 0, false);
    // The square is white, so the tint shows as exactly the colour passed in.
    cover->color(color);
    cover->raycastTarget = catchTouches;
}

GameObject* BuildSplash() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelSplash>("PanelSplash", root, Tavix::PanelBackdropType::None);
    Cover(root->transform(), kBackground, false);
    UISprite* logo = PanelKit::Sprite(root->transform(), "Logo", "SplashLogo", 420, 420, {0, 140, 0}, 2);
    PanelKit::Label(root->transform(), "Name", "@title.name", 96, {0, -190, 0}, 2, PanelKit::Brown(), 900);
    // The clip is put on the logo alone, so the name below it stays still. The panel keeps the
    // animation itself, taken from the object PopClip returns.
    panel->anim = PanelKit::PopClip(logo->gameObject(), "Splash_In", 0.7f)->anim;
    return root;
}

GameObject* BuildCrossPromotion() {
    GameObject* root = GameObject::Create("WidgetCrossPromotion");
    root->SetActive(false);  // shown once a clip plays
    PanelKit::Sprite(root->transform(), "Frame", "pnl_window", 540, 340, {}, 4, true);
    UITexture* picture = PanelKit::Texture(root->transform(), "Clip", 480, 270, {}, 5);
    // The button added below sits on this same object, so the picture has to accept touches for a
    // tap to reach it.
    picture->raycastTarget = true;
    auto* widget = root->AddComponent<WidgetCrossPromotion>();
    widget->btnOpen = Ref<UIButton>(picture->gameObject()->AddComponent<UIButton>());
    auto* player = root->AddComponent<VideoPlayer>();
    player->isLooping = true;
    // The player and the picture are on different objects, the root and its child, so the player
    // must be told where to show its frames.
    player->targetWidget = Ref<UITexture>(picture);
    widget->video = Ref<VideoPlayer>(player);
    return root;
}

GameObject* BuildTitle() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelTitle>("PanelTitle", root, Tavix::PanelBackdropType::None);
    Transform* t = root->transform();
    Cover(t, kBackground, false);
    PanelKit::Sprite(t, "Logo", "TitleLogo", 760, 297, {0, 640, 0}, 2);
    PanelKit::Label(t, "Name", "@title.name", 84, {0, 420, 0}, 2, PanelKit::Brown(), 900);

    // The copy arrives inactive, as its builder left it. It is still placed and bound now, so the
    // panel holds its reference before any clip plays.
    GameObject* promo = Tavix::PrefabUtil::Instantiate(std::string(TitleTemplates::kCrossPromotion), t);
    promo->transform()->localPosition({0, 80, 0});
    panel->crosspromotion = Ref<WidgetCrossPromotion>(promo->GetComponent<WidgetCrossPromotion>());

    panel->btnPlay = Ref<UIButton>(PanelKit::Button(t, "BtnPlay", "pnl_btn_green", "@title.play", 520, 170, {0, -260, 0}, 2));
    // Each row pairs a button's name, text key and x with the address of the panel field it fills,
    // so one loop both builds and binds them. Buttons 240 wide at steps of 260 leave gaps of 20,
    // centred on the screen.
    struct Small {
        const char* name;
        const char* key;
        float x;
        Ref<UIButton>* field;
    } small[] = {{"BtnOption", "@title.option", -390, &panel->btnOption},
                 {"BtnRank", "@title.rank", -130, &panel->btnLeaderboard},
                 {"BtnChef", "@title.shop", 130, &panel->btnChef},
                 {"BtnBook", "@title.book", 390, &panel->btnBook}};
    for (const Small& s : small)
        *s.field = Ref<UIButton>(PanelKit::Button(t, s.name, "pnl_btn_orange", s.key, 240, 130, {s.x, -520, 0}, 2));
    return root;
}

GameObject* BuildSocialLogin() {
    GameObject* root;
    // The returned panel is not kept, since it has no fields to bind here; the call is needed for
    // the root it fills in.
    PanelKit::Root<PanelSocialLogin>("PanelSocialLogin", root, Tavix::PanelBackdropType::None);
    // This cover catches touches, unlike those of the splash and the title, so the buttons behind
    // it cannot be tapped during the wait.
    Cover(root->transform(), Color{0, 0, 0, 0.55f}, true);
    PanelKit::Sprite(root->transform(), "Box", "pnl_window", 700, 260, {}, 1, true);
    PanelKit::Label(root->transform(), "Label", "@signin.wait", 52, {}, 2, PanelKit::Brown(), 640);
    return root;
}

}  // namespace

void TitleTemplates::Register() {
    Resources::RegisterTemplate(kSplash, BuildSplash);
    Resources::RegisterTemplate(kCrossPromotion, BuildCrossPromotion);
    Resources::RegisterTemplate(kTitle, BuildTitle);
    Resources::RegisterTemplate(kSocialLogin, BuildSocialLogin);
    // An authored row of the same key stands.
    auto* table = Tavix::PanelPrefabs::instance();
    // Only the sign-in panel gets a row here. The lookup comes first so that an existing row keeps
    // its own path and no second one with the same key is added.
    if (!table->Get("social_login")) table->prefabs.push_back({"social_login", kSocialLogin});
}
