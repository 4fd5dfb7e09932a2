/*
 * Derives an orthographic size from the screen's shape, on a straight line between two authored
 * sizes, and sets it on the camera beside it.
 */
#include "screens/widgets/CameraFieldOfViewModifier.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

float CameraFieldOfViewModifier::SizeFor(float ratio) const {
    if (ratio <= ratioHD) return -1.0f;
    // At 18:9 (2.0) this gives 5.14 + 0.222 * 1.56 / 0.778, about 5.59. Ratios beyond 23:9
    // continue along the same line.
    return camsizeHD + (ratio - ratioHD) * (camsize9x23 - camsizeHD) / (ratioX - ratioHD);
}

void CameraFieldOfViewModifier::Awake() {
    // Both ratios must be set before SizeFor, which divides by their difference.
    ratioHD = 16.0f / 9.0f;
    ratioX = 23.0f / 9.0f;
    int w = Engine::Screen::width();
    auto* cam = GetComponent<Engine::Camera>();
    if (w <= 0 || !cam) return;
    float size = SizeFor(static_cast<float>(Engine::Screen::height()) / static_cast<float>(w));
    if (size > 0) cam->orthographicSize = size;
}
