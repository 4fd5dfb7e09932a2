/*
 * Watches a list of items at the end of each frame and plays when a different one is in the zone.
 * Init supplies the list and starts the loop, which remembers the current and previous items to
 * decide what counts as new.
 */
#include "ui/sound/UIScrollViewSFX.h"

#include <cmath>

#include "core/time/WaitUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tavix {

void UIScrollViewSFX::Awake() {
    checkH = rangeH > 0.0f;
    checkV = rangeV > 0.0f;
}

bool UIScrollViewSFX::IsInTarget(const Engine::Transform* t) const {
    auto* p = pivot.get();
    if (!t || !p || !t->gameObject()->activeSelf()) return false;
    Engine::Vector3 a = p->position(), b = t->position();
    // The bounds are exclusive: with rangeH at 0.1, an item 0.05 away is inside and one exactly
    // 0.1 away is not.
    bool inH = std::fabs(a.x - b.x) < rangeH, inV = std::fabs(a.y - b.y) < rangeV;
    if (checkH && checkV) return inH && inV;
    if (checkH) return inH;
    if (checkV) return inV;
    return false;
}

Engine::Transform* UIScrollViewSFX::FirstInZone() const {
    for (const auto& ref : itemList)
        if (auto* t = ref.get(); t && IsInTarget(t)) return t;
    return nullptr;
}

void UIScrollViewSFX::Init(std::vector<Engine::Ref<Engine::Transform>> items, Engine::Transform* item) {
    itemList = std::move(items);
    prevItem = FirstInZone();
    currItem = item;
    // Stops the loop of an earlier Init, so repeated calls do not leave several running.
    StopRoutine(update_);
    Play();
    update_ = StartRoutine(DoUpdate());
}

Engine::Routine UIScrollViewSFX::DoUpdate() {
    for (;;) {
        co_await WaitUtil::waitForEndOfFrame();
        if (itemList.empty()) continue;
        Engine::Transform* t = FirstInZone();
        // After A then B, a return to A is ignored; once C enters, B becomes the previous item and
        // A can play again.
        if (!t || t == prevItem.get() || t == currItem.get()) continue;
        prevItem = currItem;
        currItem = t;
        Play();
    }
}

}  // namespace Tavix
