/*
 * Builds the toast notice as an inactive object with a tinted background, a message label and one
 * default clip, and binds the label and the animation to its ToastMessageAnim.
 */
#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "content/templates/TemplateKit.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIWidget.h"
#include "ui/widgets/ToastMessageAnim.h"

using namespace Engine;

GameObject* MenuTemplates::BuildToastNotice() {
    using K = Keyframe;
    GameObject* root = GameObject::Create("WidgetToastNotice");
    root->SetActive(false);
    root->AddComponent<UIWidget>();
    UISprite* bg = MenuKit::Sprite(root->transform(), "Background", "Menu_window", 900, 260, {0, 0, 0}, 1, true);
    bg->color(Color::FromBytes(60, 36, 20));
    // Set after the colour, which carries an alpha of its own.
    bg->alpha(0.92f);
    auto* toast = root->AddComponent<Tavix::ToastMessageAnim>();
    toast->lblMessage = Ref<UILabel>(MenuKit::Label(root->transform(), "Message", "", 42, {0, 0, 0}, 2, MenuKit::kLight, 820));
    toast->pos = {0, 640, 0};
    toast->_height = 280.0f;
    // Pops in, stays long enough to read two lines, and shrinks away.
    auto* anim = root->AddComponent<Animation>();
    // The scale grows from 0.6 to 1 in 0.15 seconds, holds until second 6 because both keys are 1,
    // and reaches 0 at 6.25.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip("toast_notice", "", {K(0, 0.6f), K(0.15f, 1), K(6, 1), K(6.25f, 0)}),
                         true);
    toast->anim = Ref<Animation>(anim);
    return root;
}
