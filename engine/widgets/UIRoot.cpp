/*
 * Computes the canvas size in units, from the layer's UI camera or else from the default view
 * size.
 */
#include "engine/widgets/UIRoot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/widgets/UICamera.h"

namespace Engine {

Vector2 UIRoot::activeSize() const {
    if (UICamera* cam = UICamera::FindCameraForLayer(gameObject()->layer())) {
        Vector2 v = cam->viewSize();
        // With manualWidth 1080 and virtualWidth 720, a 720 by 1280 view becomes 1080 by 1920.
        float k = cam->virtualWidth() > 0 ? manualWidth / cam->virtualWidth() : 1.0f;
        return v * k;
    }
    Vector2 d = UICamera::DefaultViewSize();
    return {manualWidth, d.y * manualWidth / d.x};
}

int UIRoot::activeHeight() const { return static_cast<int>(std::lround(activeSize().y)); }

}  // namespace Engine
