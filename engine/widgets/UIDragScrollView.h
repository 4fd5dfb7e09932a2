#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

class UIScrollView;

// Put on content (items, a background) to drag the scroll view it belongs to.
class UIDragScrollView : public Component, public UIEventHandler {
public:
    // The scroll view to drive; found among the parents when empty.
    Ref<UIScrollView> scrollView;

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

private:
    UIScrollView* Find();
};

}  // namespace Engine
