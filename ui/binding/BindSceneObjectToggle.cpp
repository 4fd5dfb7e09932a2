#include "ui/binding/BindSceneObjectToggle.h"

#include "core/scene/SceneObjectExtension.h"

namespace Tavix {

void BindSceneObjectToggle::OnValueChanged(bool newValue) {
    if (auto* g = go.get()) SceneObjectExtension::ToggleActive(g, newValue != reversed);
}

}  // namespace Tavix
