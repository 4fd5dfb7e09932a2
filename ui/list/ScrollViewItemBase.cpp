/*
 * Ties a pooled item to its index and list in Init and records its children's positions, from
 * which MoveVisual later shifts them sideways. Without a moveLimitMark nothing is recorded and
 * MoveVisual moves no child.
 */
#include "ui/list/ScrollViewItemBase.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "ui/list/ScrollViewListBase.h"

namespace Tavix {

void ScrollViewItemBase::SetScale(float scale) {
    if (auto* t = GetScaleTarget()) t->localScale({scale, scale, scale});
}

Engine::Transform* ScrollViewItemBase::GetScaleTarget() { return transform(); }

void ScrollViewItemBase::Init(int index, ScrollViewListBase* owner) {
    wrapIndex = index;
    scrollView = owner;
    children.clear();
    childrenOriginLocalPos.clear();
    auto* mark = moveLimitMark.get();
    if (!mark || !transform()) return;
    moveLimit = std::fabs(mark->localPosition().x);
    for (Engine::Transform* c : transform()->children()) {
        children.emplace_back(c);
        childrenOriginLocalPos.push_back(c->localPosition());
    }
}

void ScrollViewItemBase::MoveVisual(float distance) {
    if (distance == curMoveX) return;
    curMoveX = distance;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* c = children[i].get();
        if (!c) continue;
        // The shift starts from the recorded x, so calls do not add up: 10 recorded and a distance
        // of -30 give -20. The child's current y and z are kept.
        Engine::Vector3 p = c->localPosition();
        c->localPosition({childrenOriginLocalPos[i].x + distance, p.y, p.z});
    }
}

}  // namespace Tavix
