/*
 * Adds pointer input to the progress bar: presses and drags on the background or foreground set
 * the value under the pointer, and a release calls onDragFinished.
 */
#include "engine/widgets/UISlider.h"

#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIEventListener.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

void UISlider::Start() {
    UIProgressBar::Start();
    Ref<UISlider> self(this);
    for (UIWidget* w : {backgroundWidget.get(), foregroundWidget.get()}) {
        if (!w) continue;
        auto* l = UIEventListener::Get(w->gameObject());
        l->onPress.Add([self](GameObject*, bool down) {
            // The handler reaches the slider through a Ref and does nothing when that yields null.
            if (auto* s = self.get()) s->OnPressArea(down);
        });
        l->onDrag.Add([self](GameObject*, Vector2) {
            if (auto* s = self.get()) s->OnDragArea();
        });
    }
}

void UISlider::OnPressArea(bool pressed) {
    if (pressed) {
        value(ScreenToValue(UICamera::lastEventPosition));
    } else if (onDragFinished) {
        // Calling a copy lets the callback replace onDragFinished without destroying the function
        // that is running.
        auto cb = onDragFinished;
        cb();
    }
}

void UISlider::OnDragArea() { value(ScreenToValue(UICamera::lastEventPosition)); }

}  // namespace Engine
