#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {
class UILabel;
class UIRect;
class UISprite;
class Texture;
}  // namespace Engine

namespace Tavix {

// Helpers on widgets; each takes the extended object first.
struct WidgetExtension final {
    WidgetExtension() = delete;

    // Sets the sprite's name when its atlas holds a sprite of that name (sized to the sprite's
    // pixels with pixelPerfect); otherwise nothing changes, also without an atlas.
    static void ChangeSprite(Engine::UISprite* sprite, const std::string& spriteName, bool pixelPerfect);
    // A new texture with the widget's sprite cut out of its atlas. Without useAlpha, fully
    // transparent pixels become opaque white. Null (with an error log) when the widget has no
    // sprite or its atlas texture cannot be read.
    static std::shared_ptr<Engine::Texture> ToTexture2D(Engine::UISprite* sprite, bool useAlpha);

    // Flips the object of a widget, panel, button, toggle or similar: activates it when it is not
    // active in the hierarchy, else deactivates it.
    static void ToggleActive(Engine::Component* widget);
    // Sets its object's own active state (the engine is called only when it differs).
    static void ToggleActive(Engine::Component* widget, bool active);

    static void SetText(const std::vector<Engine::UILabel*>& labels, const std::string& text);

    template <class T>
    static T* GetOrAddComponent(Engine::UIRect* widget);

    // Item i is active when: onlyOne -> i == index; onlyOne and reversed -> i != index;
    // neither -> i <= index; reversed only -> i > index.
    static void ToggleItems(const std::vector<Engine::Component*>& items, int index, bool onlyOne, bool reversed);
};

}  // namespace Tavix

#include "engine/widgets/UIRect.h"

template <class T>
T* Tavix::WidgetExtension::GetOrAddComponent(Engine::UIRect* widget) {
    if (!widget || !widget->gameObject()) return nullptr;
    return widget->gameObject()->GetOrAddComponent<T>();
}
