#include "ui/widgets/WidgetUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UITweener.h"

namespace Tavix {

namespace {
template <class T>
std::optional<std::vector<T*>> Gather(Engine::Transform* root) {
    if (!root || root->isDestroyed()) return std::nullopt;
    Engine::GameObject* go = root->gameObject();
    std::vector<T*> list = go->GetComponentsInChildren<T>(false);
    if (T* own = go->GetComponent<T>(); own && std::find(list.begin(), list.end(), own) == list.end())
        list.push_back(own);
    if (list.empty()) return std::nullopt;
    return list;
}

float RoundHalfEven(float v) {
    float r = std::round(v);
    if (std::fabs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v / 2.0f);
    return r;
}
}  // namespace

std::optional<std::vector<Engine::UIRect*>> WidgetUtil::GetUIRects(Engine::Transform* root) {
    return Gather<Engine::UIRect>(root);
}

std::optional<std::vector<Engine::UITweener*>> WidgetUtil::GetTweeners(Engine::Transform* root) {
    auto list = Gather<Engine::UITweener>(root);
    if (!list) return list;
    // A per-item key keeps the order transitive; comparing rounded differences would not.
    auto key = [](const Engine::UITweener* t) { return RoundHalfEven(t->delay + t->duration); };
    std::stable_sort(list->begin(), list->end(),
                     [&key](const Engine::UITweener* a, const Engine::UITweener* b) { return key(a) > key(b); });
    return list;
}

void WidgetUtil::CenterOn(Engine::UIScrollView* scrollView, Engine::Transform* target) {
    if (!target || target->isDestroyed()) return;
    CenterOn(scrollView, target->position());
}

void WidgetUtil::CenterOn(Engine::UIScrollView* scrollView, Engine::Vector3 worldPosition) {
    if (!scrollView || scrollView->isDestroyed()) return;
    Engine::UIPanel* panel = scrollView->panel();
    if (!panel) return;
    Engine::Transform* pt = panel->transform();
    auto corners = panel->worldCorners();
    Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Engine::Vector3 offset = pt->InverseTransformPoint(worldPosition) - pt->InverseTransformPoint(centre);
    if (!scrollView->canMoveHorizontally()) offset.x = 0;
    if (!scrollView->canMoveVertically()) offset.y = 0;

    Engine::Vector3 lp = pt->localPosition();
    pt->localPosition({lp.x - offset.x, lp.y - offset.y, lp.z});
    Engine::Vector2 co = panel->clipOffset();
    panel->clipOffset({co.x + offset.x, co.y + offset.y});

    Engine::Bounds b = scrollView->bounds();
    Engine::Vector3 cv = panel->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    if (!scrollView->canMoveHorizontally()) cv.x = 0;
    if (!scrollView->canMoveVertically()) cv.y = 0;
    cv.z = 0;
    if (cv.sqrMagnitude() > 0.1f) {
        lp = pt->localPosition();
        pt->localPosition({RoundHalfEven(lp.x + cv.x), RoundHalfEven(lp.y + cv.y), lp.z});
    }
    co = panel->clipOffset();
    panel->clipOffset({co.x - cv.x, co.y - cv.y});
}

void WidgetUtil::ToggleButton(const std::array<Engine::UIButton*, 2>& buttons, bool on) {
    for (int i = 0; i < 2; ++i)
        if (buttons[i] && !buttons[i]->isDestroyed()) buttons[i]->gameObject()->SetActive(on ? i == 1 : i == 0);
}

void WidgetUtil::ToggleButton(const std::array<Engine::GameObject*, 2>& objects, bool on) {
    for (int i = 0; i < 2; ++i)
        if (objects[i] && !objects[i]->isDestroyed()) objects[i]->SetActive(on ? i == 1 : i == 0);
}

Engine::Vector3 WidgetUtil::GetPosition(Engine::Transform* uiTransform, Engine::Transform* target) {
    if (!uiTransform || !target) return {};
    Engine::Camera* world = Engine::Camera::main();
    Engine::UICamera* ui = Engine::UICamera::FindCameraForLayer(uiTransform->gameObject()->layer());
    if (!world || !ui) {
        Engine::Log::Warning("[TAVIX::WidgetUtil] GetPosition:: no camera");
        return uiTransform->position();
    }
    Engine::Vector3 vp = world->WorldToViewportPoint(target->position());
    return ui->ViewportToWorld({vp.x, vp.y});
}

namespace {
void SnapLocal(Engine::Transform* t) {
    Engine::Vector3 lp = t->localPosition();
    t->localPosition({std::floor(lp.x), std::floor(lp.y), 0});
}
}  // namespace

void WidgetUtil::SetPosition(Engine::Transform* uiTransform, Engine::Transform* target) {
    if (!uiTransform || !target) return;
    uiTransform->position(GetPosition(uiTransform, target));
    SnapLocal(uiTransform);
}

void WidgetUtil::SetPosition(Engine::Transform* uiTransform, Engine::Vector3 viewportPoint) {
    if (!uiTransform) return;
    Engine::UICamera* ui = Engine::UICamera::FindCameraForLayer(uiTransform->gameObject()->layer());
    if (!ui) {
        Engine::Log::Warning("[TAVIX::WidgetUtil] SetPosition:: no camera");
        return;
    }
    uiTransform->position(ui->ViewportToWorld({viewportPoint.x, viewportPoint.y}));
    SnapLocal(uiTransform);
}

}  // namespace Tavix
