/*
 * Builds the review panel with a row of five stars and the clips that fill them. A star is an
 * unlit picture carrying the button, with a lit "On" child scaled to zero; clip n scales up the
 * lit children of stars 1 to n. The clips address these children by path, so the names in
 * StarsClip and BuildReview must match.
 */
#include <string>

#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "screens/review/PanelReview.h"
#include "ui/animation/AnimationEndListener.h"

using namespace Engine;

namespace {

constexpr float kStarStep = 0.08f;

// Clip n fills stars 1 to n one after another with a small pop, then holds a moment.
std::shared_ptr<AnimationClip> StarsClip(int n) {
    auto clip = std::make_shared<AnimationClip>(PanelReview::StarClipName(n));
    clip->wrapMode = WrapMode::Once;
    for (int i = 1; i <= n; ++i) {
        // Star 3 waits until 0.16 s, overshoots to 1.25 at 0.26 s and settles at full size at 0.34
        // s.
        float t = (i - 1) * kStarStep;
        AnimationCurve pop({{0, 0}, {t, 0}, {t + 0.1f, 1.25f}, {t + 0.18f, 1}});
        std::string path = "Star" + std::to_string(i) + "/On";
        clip->SetCurve(path, ClipProperty::ScaleX, pop);
        clip->SetCurve(path, ClipProperty::ScaleY, pop);
    }
    // The last star settles 0.18 s after its start, which leaves a hold of 0.35 s for any n. With
    // five stars that is 0.5 s of movement in a clip of 0.85 s.
    clip->length(n * kStarStep + 0.45f);
    return clip;
}

}  // namespace

GameObject* MenuTemplates::BuildReview() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelReview>("PanelReview", root, w, 820, 700);
    MenuKit::Header(w, "@review.title", 700);
    p->btnClose = Ref<UIButton>(MenuKit::CloseButton(w, {370, 320, 0}, 6));
    MenuKit::Label(w, "Message", "@review.stars", 46, {0, 150, 0}, 4, MenuKit::kInk, 680);
    GameObject* row = GameObject::Create("Stars", w);
    row->transform()->localPosition({0, -40, 0});
    // Pointers to the five separate fields let the loop fill them by index.
    Ref<UIButton>* stars[] = {&p->btnStar1, &p->btnStar2, &p->btnStar3, &p->btnStar4, &p->btnStar5};
    for (int i = 1; i <= 5; ++i) {
        // Star 3 is in the centre and the ends lie at -280 and 280; pictures 130 wide at steps of
        // 140 leave gaps of 10.
        UISprite* off = MenuKit::Sprite(row->transform(), "Star" + std::to_string(i), "Menu_star_off", 130, 130,
                                        {(i - 3) * 140.0f, 0, 0}, 4);
        off->raycastTarget = true;
        UISprite* on = MenuKit::Sprite(off->transform(), "On", "Menu_star_on", 130, 130, {0, 0, 0}, 5);
        on->transform()->localScale({0, 0, 1});
        *stars[i - 1] = Ref<UIButton>(off->gameObject()->AddComponent<UIButton>());
    }
    // The player sits on the row because the clip paths, such as "Star1/On", start from there.
    auto* anim = TemplateKit::Animated(row);
    for (int n = 1; n <= 5; ++n) TemplateKit::AddClip(anim->anim.get(), StarsClip(n));
    p->animStars = Ref<Tavix::AnimationEndListener>(anim);
    MenuKit::Label(w, "Later", "@review.message", 40, {0, -220, 0}, 4, MenuKit::kInk, 680);
    return root;
}
