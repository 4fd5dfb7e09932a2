#include "engine/widgets/UIEventListener.h"

#include "engine/widgets/UIWidget.h"

namespace Engine {

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    auto* l = go->GetOrAddComponent<UIEventListener>();
    // A listener is only useful where the pointer can hit.
    if (auto* w = go->GetComponent<UIWidget>()) w->raycastTarget = true;
    return l;
}

}  // namespace Engine
