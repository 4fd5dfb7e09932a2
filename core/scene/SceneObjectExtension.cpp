#include "core/scene/SceneObjectExtension.h"

#include "core/scene/TransformExtension.h"

namespace Tavix {

namespace {
// Whether item i of a row is made active.
bool ItemActive(int i, int index, bool onlyOne, bool reversed) {
    if (onlyOne) return reversed ? i != index : i == index;
    return reversed ? i > index : i <= index;
}

void SetLayerActive(Engine::GameObject* go, int layer) {
    if (!go->activeInHierarchy()) return;
    go->layer(layer);
    for (int i = 0, n = go->childCount(); i < n; ++i) SetLayerActive(go->childAt(i), layer);
}
}  // namespace

std::function<void(Engine::GameObject*, bool)>& SceneObjectExtension::SetActiveCall() {
    static std::function<void(GameObject*, bool)> call = [](GameObject* go, bool on) { go->SetActive(on); };
    return call;
}

void SceneObjectExtension::ToggleActive(GameObject* go, bool active) {
    if (detail::Require(go).activeSelf() != active) SetActiveCall()(go, active);
}

void SceneObjectExtension::ToggleActive(GameObject* go) { ToggleActive(go, !detail::Require(go).activeSelf()); }

void SceneObjectExtension::ToggleItems(const std::vector<GameObject*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], ItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

void SceneObjectExtension::SetLayer(GameObject* go, int layer) { SetLayerActive(&detail::Require(go), layer); }

void BehaviourExtension::ToggleItems(const std::vector<Engine::Component*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], ItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

void TransformExtension::ToggleActive(Transform* t, bool active) {
    Engine::GameObject* go = Owner(t);
    if (go->activeInHierarchy() != active) SceneObjectExtension::ToggleActive(go, active);
}

void TransformExtension::ToggleActive(Transform* t) { ToggleActive(t, !Owner(t)->activeInHierarchy()); }

void TransformExtension::ToggleItems(const std::vector<Transform*>& items, int index, bool onlyOne, bool reversed) {
    for (size_t i = 0; i < items.size(); ++i) ToggleActive(items[i], ItemActive(static_cast<int>(i), index, onlyOne, reversed));
}

void TransformExtension::SetLayer(Transform* t, int layer) {
    Owner(t)->layer(layer);
    for (Transform* child : t->children()) SetLayer(child, layer);
}

Engine::Quaternion TransformExtension::LookRotation(Transform* t, Vector3 targetPos) {
    Owner(t);
    const Vector3 d = targetPos - t->position();
    if (d.sqrMagnitude() > 0.1f) return Engine::Quaternion::LookRotation(d, t->up());
    return Engine::Quaternion::identity();
}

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
void TransformExtension::SetRotationY(Transform* t, float v) { Owner(t); auto e = t->eulerAngles(); e.y = v; t->eulerAngles(e); }
void TransformExtension::SetRotationZ(Transform* t, float v) { Owner(t); auto e = t->eulerAngles(); e.z = v; t->eulerAngles(e); }

}  // namespace Tavix
