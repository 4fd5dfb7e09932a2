#include "content/templates/TitleTemplates.h"

#include <string>

#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "engine/widgets/UIWidget.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/title/PanelSocialLogin.h"
#include "screens/title/PanelSplash.h"
#include "screens/title/PanelTitle.h"
#include "screens/title/WidgetCrossPromotion.h"
#include "ui/localisation/UILocalize2.h"

using namespace Engine;

namespace {

const Color kInk = Color::FromBytes(92, 52, 28);
const Color kBackground = Color::FromBytes(250, 236, 214);

GameObject* Child(Transform* parent, const std::string& name, Vector3 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    return go;
}

UISprite* Sprite(Transform* parent, const std::string& name, const std::string& atlas, const std::string& sprite, int w,
                 int h, Vector3 pos, int depth) {
    auto* s = Child(parent, name, pos)->AddComponent<UISprite>();
    s->atlas(Atlas::Find(atlas));
    s->spriteName(sprite);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

// A label whose text is the language pack's entry for key; built inactive so the key is set
// before the localiser wakes.
UILabel* Text(Transform* parent, const std::string& name, const std::string& key, int size, Vector3 pos, int depth,
              Color color, int width) {
    GameObject* go = Child(parent, name, pos);
    go->SetActive(false);
    auto* l = go->AddComponent<UILabel>();
    l->fontSize(size);
    l->SetDimensions(width, size + 16);
    l->depth(depth);
    l->color(color);
    go->AddComponent<Tavix::UILocalize2>()->key = key;
    go->SetActive(true);
    return l;
}

UIButton* Button(Transform* parent, const std::string& name, const std::string& key, int w, int h, Vector3 pos,
                 int depth, int fontSize) {
    UISprite* s = Sprite(parent, name, "Samples", "button", w, h, pos, depth);
    s->type(UIBasicSprite::Type::Sliced);
    s->raycastTarget = true;
    Text(s->transform(), "Label", key, fontSize, {0, 4, 0}, depth + 1, Color::white(), w);
    return s->gameObject()->AddComponent<UIButton>();
}

GameObject* PanelRoot(const std::string& name, int depth) {
    GameObject* root = GameObject::Create(name);
    root->SetActive(false);
    root->AddComponent<UIPanel>()->depth(depth);
    return root;
}

// A full-screen colour; one that catches touches keeps them from the screens under it, one that
// does not leaves taps to the fall-through catcher.
void Cover(Transform* parent, Color color, int depth, bool catchTouches) {
    UISprite* cover = Sprite(parent, "Cover", "Game", "px", 4000, 4000, {}, depth);
    cover->color(color);
    cover->raycastTarget = catchTouches;
}

GameObject* BuildSplash() {
    GameObject* root = PanelRoot("PanelSplash", 0);
    auto* panel = root->AddComponent<PanelSplash>();
    Cover(root->transform(), kBackground, 0, false);
    Sprite(root->transform(), "Logo", "Panels", "SplashLogo", 420, 420, {0, 140, 0}, 2);
    Text(root->transform(), "Name", "@title.name", 96, {0, -190, 0}, 2, kInk, 900);

    auto* anim = root->AddComponent<Animation>();
    anim->playAutomatically = false;
    using K = Keyframe;
    auto clip = TemplateKit::ScaleClip("Splash_In", "Logo", {K(0, 0.2f), K(0.35f, 1.12f), K(0.55f, 0.96f), K(0.7f, 1)});
    TemplateKit::AddClip(anim, clip, true);
    panel->anim = Ref<Animation>(anim);
    return root;
}

GameObject* BuildCrossPromotion() {
    GameObject* root = GameObject::Create("WidgetCrossPromotion");
    root->SetActive(false);  // shown once a clip plays
    Sprite(root->transform(), "Frame", "Samples", "panel", 520, 320, {}, 4)->type(UIBasicSprite::Type::Sliced);
    auto* picture = Child(root->transform(), "Clip")->AddComponent<UITexture>();
    picture->SetDimensions(480, 270);
    picture->depth(5);
    picture->raycastTarget = true;
    auto* widget = root->AddComponent<WidgetCrossPromotion>();
    widget->btnOpen = Ref<UIButton>(picture->gameObject()->AddComponent<UIButton>());
    auto* player = root->AddComponent<VideoPlayer>();
    player->isLooping = true;
    player->targetWidget = Ref<UITexture>(picture);
    widget->video = Ref<VideoPlayer>(player);
    return root;
}

GameObject* BuildTitle() {
    GameObject* root = PanelRoot("PanelTitle", 0);
    auto* panel = root->AddComponent<PanelTitle>();
    Transform* t = root->transform();
    Cover(t, kBackground, 0, false);
    Sprite(t, "Logo", "Panels", "TitleLogo", 760, 297, {0, 640, 0}, 2);
    Text(t, "Name", "@title.name", 84, {0, 420, 0}, 2, kInk, 900);

    GameObject* promo = Tavix::PrefabUtil::Instantiate(std::string(TitleTemplates::kCrossPromotion), t);
    promo->transform()->localPosition({0, 80, 0});
    panel->crosspromotion = Ref<WidgetCrossPromotion>(promo->GetComponent<WidgetCrossPromotion>());

    panel->btnPlay = Ref<UIButton>(Button(t, "BtnPlay", "@title.play", 520, 170, {0, -260, 0}, 2, 64));
    struct Small {
        const char* name;
        const char* key;
        float x;
        Ref<UIButton>* field;
    } small[] = {{"BtnOption", "@title.option", -390, &panel->btnOption},
                 {"BtnRank", "@title.rank", -130, &panel->btnLeaderboard},
                 {"BtnChef", "@title.shop", 130, &panel->btnChef},
                 {"BtnBook", "@title.book", 390, &panel->btnBook}};
    for (const Small& s : small) *s.field = Ref<UIButton>(Button(t, s.name, s.key, 240, 130, {s.x, -520, 0}, 2, 40));
    return root;
}

GameObject* BuildSocialLogin() {
    GameObject* root = PanelRoot("PanelSocialLogin", 0);
    root->AddComponent<PanelSocialLogin>();
    Cover(root->transform(), Color{0, 0, 0, 0.55f}, 0, true);
    Sprite(root->transform(), "Box", "Samples", "panel", 700, 260, {}, 1)->type(UIBasicSprite::Type::Sliced);
    Text(root->transform(), "Label", "@signin.wait", 52, {}, 2, kInk, 640);
    return root;
}

}  // namespace

void TitleTemplates::Register() {
    Resources::RegisterTemplate(kSplash, BuildSplash);
    Resources::RegisterTemplate(kCrossPromotion, BuildCrossPromotion);
    Resources::RegisterTemplate(kTitle, BuildTitle);
    Resources::RegisterTemplate(kSocialLogin, BuildSocialLogin);
}
