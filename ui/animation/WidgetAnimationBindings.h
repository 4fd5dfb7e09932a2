#pragma once

namespace Tavix {

// Lets clips animate widget properties: "alpha" (a widget's or panel's alpha), "color.r",
// "color.g", "color.b", "color.a" (a widget's colour) and "spriteName" (a sprite's name).
// Install is idempotent; the animation helpers call it, and start-up may call it early.
struct WidgetAnimationBindings final {
    WidgetAnimationBindings() = delete;
    static void Install();
};

}  // namespace Tavix
