/*
 * Toggles, relayers, aims and edits transforms. The operations call Owner before touching the
 * transform, even where its result is dropped. Axis edits read the whole vector, change one
 * component and write it back.
 */
#include "core/scene/TransformExtension.h"

namespace Tavix {

using Engine::Transform;
using Engine::Vector3;

void TransformExtension::ToggleActive(Transform* t, bool active) {
    Engine::GameObject* go = Owner(t);
    // Compares the state in the hierarchy, then the callee compares the object's own flag. Under
    // an inactive parent, switching off therefore does nothing and leaves the own flag set, and
    // switching on has no visible effect until the parent is active.
    if (go->activeInHierarchy() != active) SceneObjectExtension::ToggleActive(go, active);
}

void TransformExtension::ToggleActive(Transform* t) { ToggleActive(t, !Owner(t)->activeInHierarchy()); }

void TransformExtension::ToggleItems(const std::vector<Transform*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], SceneObjectExtension::IsItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

void TransformExtension::SetLayer(Transform* t, int layer) {
    // Has no active check, so inactive descendants change layer too, unlike with
    // SceneObjectExtension::SetLayer.
    Owner(t)->layer(layer);
    for (Transform* child : t->children()) SetLayer(child, layer);
}

Engine::Quaternion TransformExtension::LookRotation(Transform* t, Vector3 targetPos) {
    Owner(t);
    const Vector3 d = targetPos - t->position();
    // The limit is on the squared length, about 0.32 units of distance. A target 0.3 away gives
    // 0.09 and yields the identity, not the current rotation.
    if (d.sqrMagnitude() > 0.1f) return Engine::Quaternion::LookRotation(d, t->up());
    return Engine::Quaternion::identity();
}

// Token pasting builds the names: Position yields SetPositionX, AddPositionX and so on, plus
// AddPosition for a whole vector.
#define TAVIX_AXIS_SETTERS(Name, getter, setter)                                                         \
    void TransformExtension::Set##Name##X(Transform* t, float v) { Owner(t); auto p = t->getter(); p.x = v; t->setter(p); } \
    void TransformExtension::Set##Name##Y(Transform* t, float v) { Owner(t); auto p = t->getter(); p.y = v; t->setter(p); } \
    void TransformExtension::Set##Name##Z(Transform* t, float v) { Owner(t); auto p = t->getter(); p.z = v; t->setter(p); } \
    void TransformExtension::Add##Name##X(Transform* t, float v) { Owner(t); auto p = t->getter(); p.x += v; t->setter(p); } \
    void TransformExtension::Add##Name##Y(Transform* t, float v) { Owner(t); auto p = t->getter(); p.y += v; t->setter(p); } \
    void TransformExtension::Add##Name##Z(Transform* t, float v) { Owner(t); auto p = t->getter(); p.z += v; t->setter(p); } \
    void TransformExtension::Add##Name(Transform* t, Vector3 v) { Owner(t); t->setter(t->getter() + v); }

TAVIX_AXIS_SETTERS(Position, position, position)
TAVIX_AXIS_SETTERS(LocalPosition, localPosition, localPosition)
TAVIX_AXIS_SETTERS(LocalScale, localScale, localScale)
#undef TAVIX_AXIS_SETTERS

void TransformExtension::SetRotationX(Transform* t, float v) { Owner(t); auto e = t->eulerAngles(); e.x = v; t->eulerAngles(e); }
// The other two angles are written back as eulerAngles reported them.
void TransformExtension::SetRotationY(Transform* t, float v) { Owner(t); auto e = t->eulerAngles(); e.y = v; t->eulerAngles(e); }
void TransformExtension::SetRotationZ(Transform* t, float v) { Owner(t); auto e = t->eulerAngles(); e.z = v; t->eulerAngles(e); }

}  // namespace Tavix
