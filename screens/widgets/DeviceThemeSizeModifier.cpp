/*
 * Applies the authored scale and local position when the screen's height-to-width ratio is below
 * 16:9.
 */
#include "screens/widgets/DeviceThemeSizeModifier.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

void DeviceThemeSizeModifier::Awake() {
    ratioHD = 16.0f / 9.0f;
    int w = Engine::Screen::width();
    if (w <= 0) return;
    float ratio = static_cast<float>(Engine::Screen::height()) / static_cast<float>(w);
    // A 1536 by 2048 screen gives 1.33 and is fitted; 1080 by 1920 equals the limit and is left
    // alone.
    if (ratio >= ratioHD) return;
    transform()->localScale(targetScale);
    transform()->localPosition(targetPosition);
}
