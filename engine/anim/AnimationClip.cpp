/*
 * Builds and edits the tracks and events of a clip. Tracks are keyed by path and property, so
 * setting the same pair again replaces the earlier track. Keys and events are kept in time order,
 * and added tracks stretch the length unless it was set explicitly; events never do.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {
namespace {
int BuiltInIndex(const std::string& p) {
    // The order fixes the numbers that AnimationBindings::Sample switches on, so entries must not
    // be moved.
    static const char* const names[] = {ClipProperty::PositionX, ClipProperty::PositionY, ClipProperty::PositionZ,
                                        ClipProperty::ScaleX,    ClipProperty::ScaleY,    ClipProperty::ScaleZ,
                                        ClipProperty::RotationX, ClipProperty::RotationY, ClipProperty::RotationZ,
                                        ClipProperty::Active};
    for (int i = 0; i < 10; ++i)
        if (p == names[i]) return i;
    return -1;
}
}  // namespace

void AnimationClip::Grow(float t) {
    // A track ending at 1.5 added after one ending at 2 leaves the length at 2.
    if (!lengthSet_) length_ = std::max(length_, t);
}

void AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
    // Must come before the curve is moved from.
    Grow(curve.lastTime());
    for (auto& c : curves_)
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back(ClipCurve{path, property, std::move(curve), BuiltInIndex(property)});
}

void AnimationClip::SetTextCurve(const std::string& path, const std::string& property, std::vector<ClipTextKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const ClipTextKey& a, const ClipTextKey& b) { return a.time < b.time; });
    if (!keys.empty()) Grow(keys.back().time);
    for (auto& c : textCurves_)
        if (c.path == path && c.property == property) {
            c.keys = std::move(keys);
            return;
        }
    textCurves_.push_back(ClipTextCurve{path, property, std::move(keys)});
}

// Events stay, and so does an explicitly set length.
void AnimationClip::ClearCurves() {
    curves_.clear();
    textCurves_.clear();
    if (!lengthSet_) length_ = 0.0f;
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // Finds the place after all events with an equal time: adding one at 1 to events at 0, 1 and 2
    // puts it at index 2, behind the existing 1.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

void AnimationClip::events(std::vector<AnimationEvent> list) {
    // A stable sort keeps events with equal times in the order the caller listed them.
    std::stable_sort(list.begin(), list.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(list);
}

void AnimationClip::RemoveEvents(const std::string& functionName) {
    std::erase_if(events_, [&](const AnimationEvent& e) { return e.functionName == functionName; });
}

}  // namespace Engine
