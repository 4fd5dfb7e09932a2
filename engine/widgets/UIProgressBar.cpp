/*
 * Keeps a value from 0 to 1 and mirrors it onto the foreground widget and an optional thumb. A new
 * value is stored raw and read back through the step rounding; only a difference there redraws the
 * widgets, then calls the OnValueChanged hook, then the onChange delegates. The static current
 * points to the bar whose delegates are running. ScreenToValue works the other way, turning a
 * window position into a value without storing it.
 */
#include "engine/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/widgets/UIBasicSprite.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

UIProgressBar* UIProgressBar::current = nullptr;

float UIProgressBar::value() const {
    // Five steps leave four intervals, so a raw 0.6 gives round(2.4) / 4 = 0.5. Counts below 2
    // stay continuous, which also keeps the divisor from being zero.
    if (numberOfSteps > 1) return std::round(rawValue_ * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return rawValue_;
}

void UIProgressBar::value(float v) {
    if (std::isnan(v)) return;
    float before = value();
    rawValue_ = Mathf::Clamp01(v);
    float after = value();
    // Both sides are step-rounded, so a change within one step updates rawValue_ but redraws and
    // notifies nothing.
    if (before == after) return;
    ForceUpdate();
    OnValueChanged();
    // Delegates wait for Start. One that sets this same bar again still redraws it but does not
    // run the list a second time; keep holds the bar alive while they run.
    if (started_ && current != this) {
        auto keep = shared_from_this();
        UIProgressBar* before = current;
        current = this;
        EventDelegate::Execute(onChange);
        current = before;
    }
}

float UIProgressBar::alpha() const {
    if (auto* f = foregroundWidget.get()) return f->alpha();
    if (auto* b = backgroundWidget.get()) return b->alpha();
    return 1.0f;
}

void UIProgressBar::alpha(float a) {
    if (auto* f = foregroundWidget.get()) f->alpha(a);
    if (auto* b = backgroundWidget.get()) b->alpha(a);
}

void UIProgressBar::Start() {
    started_ = true;
    ForceUpdate();
}

void UIProgressBar::ForceUpdate() {
    float v = value();
    UIWidget* fg = foregroundWidget.get();
    if (fg) {
        auto* sp = dynamic_cast<UIBasicSprite*>(fg);
        if (sp && sp->type() == UIBasicSprite::Type::Filled) {
            sp->fillDirection(isHorizontal() ? UIBasicSprite::FillDirection::Horizontal : UIBasicSprite::FillDirection::Vertical);
            sp->invert(isInverted());
            sp->fillAmount(v);
        } else if (isHorizontal()) {
            // At v = 0.25 the region spans x from 0 to 0.25, or from 0.75 to 1 when inverted.
            fg->drawRegion(isInverted() ? Vector4{1.0f - v, 0, 1, 1} : Vector4{0, 0, v, 1});
        } else {
            fg->drawRegion(isInverted() ? Vector4{0, 1.0f - v, 1, 1} : Vector4{0, 0, 1, v});
        }
    }
    if (thumb) {
        UIWidget* w = fg ? fg : backgroundWidget.get();
        if (w) {
            auto c = w->worldCorners();  // bl, tl, tr, br
            Vector3 a, b;
            if (isHorizontal()) {
                a = Vector3::Lerp(c[0], c[1], 0.5f);
                b = Vector3::Lerp(c[2], c[3], 0.5f);
            } else {
                a = Vector3::Lerp(c[0], c[3], 0.5f);
                b = Vector3::Lerp(c[1], c[2], 0.5f);
            }
            SetThumbPosition(isInverted() ? Vector3::Lerp(b, a, v) : Vector3::Lerp(a, b, v));
        }
    }
}

void UIProgressBar::SetThumbPosition(Vector3 worldPos) {
    if (Transform* t = thumb.get()) {
        Vector3 z = t->position();
        t->position({worldPos.x, worldPos.y, z.z});
    }
}

float UIProgressBar::ScreenToValue(Vector2 screenPos) const {
    UIWidget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    if (!w) return value();
    UICamera* cam = UICamera::FindCameraForLayer(w->gameObject()->layer());
    if (!cam) return value();
    Vector3 p = w->transform()->InverseTransformPoint(cam->ScreenToWorld(screenPos));
    auto lc = w->localCorners();
    float v;
    if (isHorizontal()) {
        // With edges at -100 and 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when
        // inverted.
        float span = lc[2].x - lc[0].x;
        v = span != 0 ? (p.x - lc[0].x) / span : 0.0f;
    } else {
        float span = lc[1].y - lc[0].y;
        v = span != 0 ? (p.y - lc[0].y) / span : 0.0f;
    }
    v = Mathf::Clamp01(v);
    return isInverted() ? 1.0f - v : v;
}

}  // namespace Engine
