#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace Engine {
class GameObject;
class UIButton;
class UIRect;
class UIScrollView;
class UITweener;
}  // namespace Engine

namespace Tavix {

struct WidgetUtil final {
    WidgetUtil() = delete;

    // The widget rects of the root and its active descendants, plus the root's own rect when the
    // walk did not find it; nullopt when there is none.
    static std::optional<std::vector<Engine::UIRect*>> GetUIRects(Engine::Transform* root);
    // The property tweeners gathered the same way, the one that ends last first: sorted by the end
    // time (delay + duration) rounded to the nearest second, halves to even; nullopt when none.
    static std::optional<std::vector<Engine::UITweener*>> GetTweeners(Engine::Transform* root);

    // Moves the scroll view's content so that the point lies at the centre of its clip region.
    static void CenterOn(Engine::UIScrollView* scrollView, Engine::Transform* target);
    static void CenterOn(Engine::UIScrollView* scrollView, Engine::Vector3 worldPosition);

    // Item 0 active when `on` is false, item 1 when it is true.
    static void ToggleButton(const std::array<Engine::UIButton*, 2>& buttons, bool on);
    static void ToggleButton(const std::array<Engine::GameObject*, 2>& objects, bool on);

    // The world point at which the UI transform would lie over the target: through the main
    // camera to a viewport point, then through the UI camera of the UI transform's layer. The UI
    // transform's own position when a camera is missing.
    static Engine::Vector3 GetPosition(Engine::Transform* uiTransform, Engine::Transform* target);
    // Moves the UI transform there and leaves it on whole local units with z 0.
    static void SetPosition(Engine::Transform* uiTransform, Engine::Transform* target);
    static void SetPosition(Engine::Transform* uiTransform, Engine::Vector3 viewportPoint);
};

}  // namespace Tavix
