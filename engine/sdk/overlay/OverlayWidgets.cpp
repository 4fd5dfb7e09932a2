/*
 * Builds the overlay's widgets from engine objects. Panel makes the root a screen hangs on, and
 * the other builders attach children to whatever Transform they are given. Block and Label each
 * create one object with one component, and Button is assembled from those two plus a UIButton.
 * ButtonLabel later finds the text again through the child name that Button gave it.
 */
#include "engine/sdk/overlay/OverlayWidgets.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UITexture.h"

namespace Engine {

UIPanel* OverlayWidgets::Panel(const std::string& name, int depthOffset, bool blockInput) {
    auto* root = World::Get().FindObjectOfType<UIRoot>();
    // Without a UIRoot in the world the panel object gets a null parent.
    auto* go = GameObject::Create(name, root ? root->transform() : nullptr);
    auto* panel = go->AddComponent<UIPanel>();
    panel->depth(kPanelDepth + depthOffset);
    if (blockInput) {
        // Larger than any portrait canvas; it takes every tap that no button of the screen takes.
        auto* catcher = Block(go->transform(), "InputCatcher", {0, 0, 0}, 4000, 4000, Color(0, 0, 0, 0.01f), -1);
        // The catcher has depth -1, so widgets of this panel at depth 0 or more are drawn over it.
        catcher->raycastTarget = true;
    }
    return panel;
}

UITexture* OverlayWidgets::Block(Transform* parent, const std::string& name, Vector3 pos, int w, int h, Color color,
                                 int depth) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* t = go->AddComponent<UITexture>();
    // A small white texture is stretched to w by h, and the shade comes from the colour set below.
    t->texture(std::make_shared<Texture>(2, 2, Color32(255, 255, 255, 255)));
    t->SetDimensions(w, h);
    t->color(color);
    t->depth(depth);
    return t;
}

UILabel* OverlayWidgets::Label(Transform* parent, const std::string& name, const std::string& text, int size,
                               Vector3 pos, int width, Color color, int depth) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* l = go->AddComponent<UILabel>();
    l->fontSize(size);
    l->text(text);
    // The box is 20 taller than the font size, so size 40 gives a height of 60.
    l->SetDimensions(width, size + 20);
    l->color(color);
    l->depth(depth);
    return l;
}

GameObject* OverlayWidgets::Button(Transform* parent, const std::string& name, const std::string& text, Vector3 pos,
                                   int w, int h, Color color, int depth, std::function<void()> onClick) {
    auto* back = Block(parent, name, pos, w, h, color, depth);
    back->raycastTarget = true;
    // The font is half the button's height, capped at 56: h = 90 gives 45, h = 160 gives 56. The
    // label sits one depth above the block so the colour does not cover it.
    Label(back->transform(), "Label", text, h / 2 > 56 ? 56 : h / 2, {0, 0, 0}, w - 20, Color::white(), depth + 1);
    auto* button = back->gameObject()->AddComponent<UIButton>();
    button->onClick.emplace_back(std::move(onClick));
    return back->gameObject();
}

UILabel* OverlayWidgets::ButtonLabel(GameObject* button) {
    if (!button) return nullptr;
    // The name must match the one Button passes to Label, or the lookup gives null.
    auto* child = button->transform()->Find("Label");
    return child ? child->gameObject()->GetComponent<UILabel>() : nullptr;
}

}  // namespace Engine
