/*
 * Draws the foreground as a thumb covering barSize of the bar and turns pointer events into
 * values. The thumb's start travels only 1 - barSize, so drawing multiplies the value by that span
 * and the drag handlers divide by it. Results outside 0 to 1 are clamped by the value setter,
 * which redraws through ForceUpdate.
 */
#include "engine/widgets/UIScrollBar.h"

#include "engine/core/Mathf.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIEventListener.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

void UIScrollBar::barSize(float s) {
    s = Mathf::Clamp01(s);
    if (s == barSize_) return;
    barSize_ = s;
    ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.get();
    if (!fg) return;
    float v = value();
    if (isInverted()) v = 1.0f - v;
    // With barSize 0.2 and v = 0.25 the thumb covers 0.2 to 0.4; on a vertical bar, measured from
    // the top, that is y 0.6 to 0.8.
    float start = v * (1.0f - barSize_), end = start + barSize_;
    fg->drawRegion(isHorizontal() ? Vector4{start, 0, end, 1} : Vector4{0, 1.0f - end, 1, 1.0f - start});
}

void UIScrollBar::Start() {
    UIProgressBar::Start();
    Ref<UIScrollBar> self(this);
    if (UIWidget* bg = backgroundWidget.get()) {
        auto* l = UIEventListener::Get(bg->gameObject());
        l->onPress.Add([self](GameObject*, bool d) { if (auto* s = self.get()) s->OnPressBackground(d); });
        l->onDrag.Add([self](GameObject*, Vector2) { if (auto* s = self.get()) s->OnDragBackground(); });
    }
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* l = UIEventListener::Get(fg->gameObject());
        l->onPress.Add([self](GameObject*, bool d) { if (auto* s = self.get()) s->OnPressForeground(d); });
        l->onDrag.Add([self](GameObject*, Vector2) { if (auto* s = self.get()) s->OnDragForeground(); });
    }
}

// Position along the bar (0..1, vertical bars counted from the top) of a window point.
static float AlongBar(const UIScrollBar& bar, Vector2 px) {
    float v = bar.ScreenToValue(px);
    // ScreenToValue already applies the inversion; vertical bars run top-down by default.
    return bar.isHorizontal() ? v : 1.0f - v;
}

void UIScrollBar::OnPressBackground(bool pressed) {
    if (!pressed) {
        if (onDragFinished) onDragFinished();
        return;
    }
    OnDragBackground();
}

void UIScrollBar::OnDragBackground() {
    float along = AlongBar(*this, UICamera::lastEventPosition);
    float span = 1.0f - barSize_;
    // Subtracting half the thumb centres it on the pointer: at 0.5 with barSize 0.2 the value is
    // 0.4 / 0.8 = 0.5. A thumb as long as the bar has no travel, hence 0.
    value(span > 0 ? (along - barSize_ * 0.5f) / span : 0.0f);
}

void UIScrollBar::OnPressForeground(bool pressed) {
    if (!pressed) {
        if (onDragFinished) onDragFinished();
        return;
    }
    float along = AlongBar(*this, UICamera::lastEventPosition);
    // Remembers how far into the thumb it was grabbed, so that dragging does not make its start
    // jump to the pointer.
    grabOffset_ = along - value() * (1.0f - barSize_);
}

void UIScrollBar::OnDragForeground() {
    float along = AlongBar(*this, UICamera::lastEventPosition);
    float span = 1.0f - barSize_;
    value(span > 0 ? (along - grabOffset_) / span : 0.0f);
}

}  // namespace Engine
