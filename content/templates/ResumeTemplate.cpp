#include "content/templates/MenuKit.h"
#include "content/templates/MenuTemplates.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UISprite.h"
#include "screens/options/PanelResume.h"

using namespace Engine;

GameObject* MenuTemplates::BuildResume() {
    GameObject* root;
    Transform* w;
    auto* p = MenuKit::Panel<PanelResume>("PanelResume", root, w, 760, 440, 0.0f);
    // The whole screen is the close button: the notice goes at the first tap anywhere.
    UISprite* screen = MenuKit::Sprite(root->transform(), "TapArea", "Menu_dim", 2400, 4000, {0, 0, 0}, 0, true);
    screen->alpha(0.55f);
    screen->raycastTarget = true;
    p->btnClose = Ref<UIButton>(screen->gameObject()->AddComponent<UIButton>());
    // The notice's own frame is part of "anywhere": it lets the tap through to the screen.
    if (Transform* frame = w->Find("Frame"))
        if (auto* sprite = frame->gameObject()->GetComponent<UISprite>()) sprite->raycastTarget = false;
    MenuKit::Header(w, "@resume.title", 440);
    MenuKit::Label(w, "Message", "@resume.tap", 48, {0, -30, 0}, 4, MenuKit::kInk, 640);
    return root;
}
