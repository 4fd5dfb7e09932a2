/*
 * Keeps a registry of enabled panels and answers questions about each panel's clip region: its
 * corners, what is visible through it and how far content must move to stay inside. The region is
 * stored as a base plus an offset, and queries use their sum from finalClipRegion. Visibility and
 * edge fading also walk up through parentPanel, so nested clips combine. Setters report a change
 * of look only when a value really differs, and listVersion grows when the registry or a depth
 * changes.
 */
#include "engine/widgets/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ChangeJournal.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/UICamera.h"

namespace Engine {
namespace {
std::vector<UIPanel*>& Registry() {
    static std::vector<UIPanel*> list;
    return list;
}
uint64_t g_panelVersion = 1;
}  // namespace

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() { Register(false); }

const std::vector<UIPanel*>& UIPanel::list() { return Registry(); }
uint64_t UIPanel::listVersion() { return g_panelVersion; }

// Safe to repeat: registered_ makes a second call with the same value do nothing. Disabling,
// destroying and the destructor can therefore all unregister, and the version moves only when the
// list does.
void UIPanel::Register(bool on) {
    if (on == registered_) return;
    registered_ = on;
    if (on)
        Registry().push_back(this);
    else
        std::erase(Registry(), this);
    ++g_panelVersion;
}

void UIPanel::OnEnable() { Register(true); }
void UIPanel::OnDisable() { Register(false); }
void UIPanel::OnDestroy() { Register(false); }

// The instance id breaks ties, so two different panels have a definite order and the result can
// serve as a sort comparison.
bool UIPanel::DrawsBefore(const UIPanel* a, const UIPanel* b) {
    if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
    return a->instanceId() < b->instanceId();
}

void UIPanel::depth(int d) {
    if (d == depth_) return;
    depth_ = d;
    // Depth decides the drawing order, so a caller that keeps a sorted copy of the list must see a
    // new version even though the members are the same.
    ++g_panelVersion;
    ChangeJournal::NoteLook();
}

void UIPanel::alpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == alpha_) return;
    alpha_ = a;
    ChangeJournal::NoteLook();
}

// Each setter notes a change only when there is one: anchors set the clip region every frame.
void UIPanel::clipping(Clipping c) {
    if (c == clipping_) return;
    clipping_ = c;
    ChangeJournal::NoteLook();
}

void UIPanel::clipSoftness(Vector2 s) {
    s = {std::max(0.0f, s.x), std::max(0.0f, s.y)};
    if (s == clipSoftness_) return;
    clipSoftness_ = s;
    ChangeJournal::NoteLook();
}

void UIPanel::baseClipRegion(Vector4 r) {
    r.z = std::max(0.0f, r.z);
    r.w = std::max(0.0f, r.w);
    if (r == baseClipRegion_) return;
    baseClipRegion_ = r;
    ChangeJournal::NoteLook();
}

void UIPanel::clipOffset(Vector2 o) {
    if (o == clipOffset_) return;
    clipOffset_ = o;
    ChangeJournal::NoteLook();
    // Called after the offset is stored, so handlers that read finalClipRegion see the new region.
    onClipMove(this);
}

Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z, baseClipRegion_.w};
}

Vector2 UIPanel::GetViewSize() const {
    if (hasClipRegion()) return {baseClipRegion_.z, baseClipRegion_.w};
    if (UICamera* cam = UICamera::FindCameraForLayer(gameObject() ? gameObject()->layer() : 0)) return cam->viewSize();
    return UICamera::DefaultViewSize();
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    if (hasClipRegion()) {
        Vector4 r = finalClipRegion();
        float x0 = r.x - r.z * 0.5f, y0 = r.y - r.w * 0.5f, x1 = r.x + r.z * 0.5f, y1 = r.y + r.w * 0.5f;
        return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
    }
    // Without a region the area is known in world space only, so it is brought back into the
    // panel's space.
    auto wc = worldCorners();
    for (auto& c : wc) c = transform()->InverseTransformPoint(c);
    return wc;
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    if (hasClipRegion()) {
        Vector4 r = finalClipRegion();
        float x0 = r.x - r.z * 0.5f, y0 = r.y - r.w * 0.5f, x1 = r.x + r.z * 0.5f, y1 = r.y + r.w * 0.5f;
        Transform* t = transform();
        return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y1, 0}), t->TransformPoint({x1, y1, 0}),
                t->TransformPoint({x1, y0, 0})};
    }
    if (UICamera* cam = UICamera::FindCameraForLayer(gameObject() ? gameObject()->layer() : 0)) return cam->worldCorners();
    // With no camera for the layer, the default view is taken as centred on the world origin.
    Vector2 s = UICamera::DefaultViewSize() * 0.5f;
    return {Vector3{-s.x, -s.y, 0}, Vector3{-s.x, s.y, 0}, Vector3{s.x, s.y, 0}, Vector3{s.x, -s.y, 0}};
}

// The search starts at the parent, so a panel never finds itself. The result, including null, is
// kept until the structure version changes.
UIPanel* UIPanel::parentPanel() const {
    // Which ancestor holds a panel changes only with the world's structure.
    uint64_t v = World::Exists() ? World::Get().structureVersion() : 0;
    // Version 0 stands for no world and is never treated as a cached answer, so the parents are
    // then searched on each call.
    if (v != 0 && parentPanelAt_ == v) return parentPanel_;
    UIPanel* found = nullptr;
    Transform* t = transform();
    for (Transform* p = t ? t->parent() : nullptr; p && !found; p = p->parent())
        found = p->gameObject()->GetComponent<UIPanel>();
    parentPanel_ = found;
    parentPanelAt_ = v;
    return found;
}

// Checks the object itself and then each ancestor, so one refusing panel blocks its whole subtree.
// A null object counts as reachable.
bool UIPanel::InputReaches(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (const UIPanel* p = t->gameObject()->GetComponent<UIPanel>(); p && !p->acceptsInput_) return false;
    return true;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->hasClipping()) continue;
        Vector3 l = p->transform()->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        // Points exactly on the edge count as visible. The test runs in each panel's own space, so
        // moved or scaled panels need no special handling.
        if (std::fabs(l.x - r.x) > r.z * 0.5f || std::fabs(l.y - r.y) > r.w * 0.5f) return false;
    }
    return true;
}

// Multiplies the fades of this panel and its clipping ancestors; a point outside one of them gives
// 0 at once.
float UIPanel::ClipAlphaAt(Vector3 worldPoint) const {
    float a = 1.0f;
    for (const UIPanel* p = this; p; p = p->parentPanel()) {
        if (!p->hasClipping()) continue;
        Vector3 l = p->transform()->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        float dx = r.z * 0.5f - std::fabs(l.x - r.x);  // distance inside from the nearest vertical edge
        float dy = r.w * 0.5f - std::fabs(l.y - r.y);
        if (dx < 0 || dy < 0) return 0.0f;
        Vector2 s = p->clipSoftness_;
        // A softness of 0 means a hard edge and skips the division. With a region 300 wide centred
        // on 0 and softness 4, a point at x = 148 has dx = 2 and gets factor 0.5.
        if (s.x > 0) a *= std::min(1.0f, dx / s.x);
        if (s.y > 0) a *= std::min(1.0f, dy / s.y);
    }
    return a;
}

// Returns a movement in the panel's local space, with each axis handled on its own. The soft bands
// are left out of the view, so constrained content does not rest in the faded edge.
Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max, UIWidget::Pivot pivot) const {
    Vector4 r = finalClipRegion();
    Vector2 soft = hasClipping() ? clipSoftness_ : Vector2{};
    float vx0 = r.x - r.z * 0.5f + soft.x, vx1 = r.x + r.z * 0.5f - soft.x;
    float vy0 = r.y - r.w * 0.5f + soft.y, vy1 = r.y + r.w * 0.5f - soft.y;
    // Soft bands wider than the region would turn the view inside out; it shrinks to the centre
    // instead. Width 6 with softness 4 gives 1 and -1, so both become the centre.
    if (vx1 < vx0) vx0 = vx1 = r.x;
    if (vy1 < vy0) vy0 = vy1 = r.y;
    Vector2 po = UIWidget::PivotOffset(pivot);
    auto axis = [](float c0, float c1, float v0, float v1, float align) {
        if (c1 - c0 >= v1 - v0) {
            // Content covers the view: no gap may show at either end.
            if (c0 > v0) return v0 - c0;
            if (c1 < v1) return v1 - c1;
            return 0.0f;
        }
        // Content fits: line it up with the view at the pivot.
        float want = v0 + (v1 - v0 - (c1 - c0)) * align;
        return want - c0;
    };
    return {axis(min.x, max.x, vx0, vx1, po.x), axis(min.y, max.y, vy0, vy1, po.y), 0.0f};
}

void UIPanel::OnAnchor(float left, float bottom, float right, float top) {
    if (!hasClipRegion()) return;
    Vector3 lp = transform()->localPosition();
    Vector3 s = transform()->localScale();
    float sx = s.x != 0 ? s.x : 1.0f, sy = s.y != 0 ? s.y : 1.0f;
    // The offset is subtracted so that the final region, not the base one, lands on the anchored
    // edges. With edges 0 and 400, position 50, scale 2 and offset 10, cx is 150 / 2 - 10 = 65 and
    // the width is 200.
    float cx = ((left + right) * 0.5f - lp.x) / sx - clipOffset_.x;
    float cy = ((bottom + top) * 0.5f - lp.y) / sy - clipOffset_.y;
    baseClipRegion({cx, cy, (right - left) / sx, (top - bottom) / sy});
}

}  // namespace Engine
