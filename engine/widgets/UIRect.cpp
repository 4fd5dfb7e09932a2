/*
 * Resolves anchors into edge positions and multiplies alpha down the chain of parent rectangles.
 * While any anchor has a target, each Update reads the target's sides in the parent's local space,
 * works out four edges and hands them to OnAnchor, which the subclass uses to place itself. Sides
 * are ordered left, bottom, right, top throughout.
 */
#include "engine/widgets/UIRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/widgets/UICamera.h"

namespace Engine {

float UIRect::finalAlpha() const {
    UIRect* p = parentRect();
    return alpha() * (p ? p->finalAlpha() : 1.0f);
}

UIRect* UIRect::parentRect() const {
    // Which ancestor holds a rectangle changes only with the world's structure.
    uint64_t v = World::Exists() ? World::Get().structureVersion() : 0;
    // Version 0 means there is no world to track, so the walk is then repeated on each call.
    // Otherwise the raw pointer is reused, even a null one, until the structure version changes.
    if (v != 0 && parentRectAt_ == v) return parentRect_;
    UIRect* found = nullptr;
    Transform* t = transform();
    for (Transform* p = t ? t->parent() : nullptr; p && !found; p = p->parent())
        found = p->gameObject()->GetComponent<UIRect>();
    parentRect_ = found;
    parentRectAt_ = v;
    return found;
}

void UIRect::SetAnchor(GameObject* target, float left, float bottom, float right, float top) {
    Transform* t = target ? target->transform() : nullptr;
    leftAnchor.Set(t, 0.0f, left);
    rightAnchor.Set(t, 1.0f, right);
    bottomAnchor.Set(t, 0.0f, bottom);
    topAnchor.Set(t, 1.0f, top);
    // With a null target the four anchors are now empty, so this returns without moving the
    // rectangle.
    UpdateAnchors();
}

void UIRect::SetAnchor(Transform* target) { SetAnchor(target ? target->gameObject() : nullptr, 0, 0, 0, 0); }

void UIRect::ResetAnchors() {
    leftAnchor = {};
    rightAnchor = {};
    bottomAnchor = {};
    topAnchor = {};
}

std::array<float, 4> UIRect::GetSidesIn(const Transform* relativeTo) const {
    auto c = worldCorners();
    std::array<float, 4> s{};
    bool first = true;
    for (auto& w : c) {
        Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(w) : w;
        if (first) {
            // Seeding from the first corner keeps the zeros in s out of the minimum and maximum. A
            // rotated rectangle yields its enclosing box.
            s = {p.x, p.y, p.x, p.y};
            first = false;
        } else {
            s[0] = std::min(s[0], p.x);
            s[1] = std::min(s[1], p.y);
            s[2] = std::max(s[2], p.x);
            s[3] = std::max(s[3], p.y);
        }
    }
    return s;
}

std::array<float, 4> UIRect::GetSides(Transform* target, const Transform* relativeTo) {
    if (!target) return {0, 0, 0, 0};
    if (auto* r = target->gameObject()->GetComponent<UIRect>()) return r->GetSidesIn(relativeTo);
    Vector3 p = relativeTo ? relativeTo->InverseTransformPoint(target->position()) : target->position();
    // A bare point has equal opposite sides, so an anchor's relative part has no effect on it.
    return {p.x, p.y, p.x, p.y};
}

void UIRect::UpdateAnchors() {
    if (!isAnchored()) return;
    Transform* parent = transform()->parent();
    auto edge = [&](const AnchorPoint& a, int lo, int hi, float fallback) {
        if (!a.target) return fallback;
        auto s = GetSides(a.target.get(), parent);
        // For target sides -100 and 100, relative 1 and absolute -10 give 200 - 100 - 10 = 90.
        return s[lo] + (s[hi] - s[lo]) * a.relative + a.absolute;
    };
    // Unanchored edges keep where they are now.
    auto cur = GetSidesIn(parent);
    float l = edge(leftAnchor, 0, 2, cur[0]);
    float r = edge(rightAnchor, 0, 2, cur[2]);
    float b = edge(bottomAnchor, 1, 3, cur[1]);
    float t = edge(topAnchor, 1, 3, cur[3]);
    OnAnchor(l, b, r, t);
}

void UIRect::MoveRect(float x, float y) {
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->localPosition({p.x + x, p.y + y, p.z});
    // Anchored edges are recomputed from their targets, so without shifting the offsets too the
    // next UpdateAnchors would undo the move.
    if (leftAnchor.target) leftAnchor.absolute += x;
    if (rightAnchor.target) rightAnchor.absolute += x;
    if (bottomAnchor.target) bottomAnchor.absolute += y;
    if (topAnchor.target) topAnchor.absolute += y;
}

void UIRect::Update() {
    if (isAnchored()) UpdateAnchors();
}

}  // namespace Engine
