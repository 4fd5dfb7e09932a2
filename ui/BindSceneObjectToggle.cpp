#include "ui/BindSceneObjectToggle.h"

#include "core/SceneObjectExtension.h"

namespace Tavix {

void BindSceneObjectToggle::OnValueChanged(bool newValue) {
    if (auto* g = go.get()) SceneObjectExtension::ToggleActive(g, newValue != reversed);
}

}  // namespace Tavix
