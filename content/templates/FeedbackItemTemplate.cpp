// The toast shown when an item is asked for while the board has too few crates for it: a pill
// with one line of text that pops in above the board, stays a moment and fades away.
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "ui/widgets/ToastMessageAnim.h"

using namespace Engine;

namespace {
constexpr int kWidth = 860, kHeight = 120;
constexpr float kShown = 1.8f;  // seconds on screen, the fade included
}  // namespace

GameObject* MenuTemplates::BuildFeedbackItem() {
    GameObject* root = GameObject::Create("WidgetFeedbackItem");
    root->SetActive(false);
    // Over the upper board, clear of the hand and of the item buttons below the board.
    root->transform()->localPosition({0, 260, 0});
    // The root's alpha fades the pill and its text together.
    root->AddComponent<UIWidget>();
    UISprite* pill = MenuKit::Sprite(root->transform(), "Body", "pnl_pill", kWidth, kHeight, {}, 1, true);
    // One line that shrinks to fit the pill in every language.
    UILabel* text = MenuKit::Label(pill->transform(), "Message", "@item.cannot_use", 44, {0, 4, 0}, 2,
                                   MenuKit::kLight, kWidth - 60);

    auto* anim = root->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto clip = TemplateKit::ScaleClip("toast", "Body", {{0, 0.6f}, {0.12f, 1.06f}, {0.2f, 1}, {kShown, 1}});
    clip->SetCurve("", ClipProperty::Alpha, AnimationCurve({{0, 0}, {0.12f, 1}, {kShown - 0.35f, 1}, {kShown, 0}}));
    TemplateKit::AddClip(anim, clip, true);

    auto* toast = root->AddComponent<Tavix::ToastMessageAnim>();
    toast->lblMessage = Ref<UILabel>(text);
    toast->_height = kHeight + 16;
    toast->pos = root->transform()->localPosition();
    toast->anim = Ref<Animation>(anim);
    return root;
}
