#pragma once
#include <cstdint>

namespace Engine {

struct DrawContext;
class UICamera;

// Draws the UI seen by one camera: panels of the camera's layers in panel depth order, each
// clipped to its region, and in each panel its widgets in depth order.
class UIDrawer final {
public:
    UIDrawer() = delete;
    static void DrawCamera(UICamera& camera, const DrawContext& ctx);
    // Whether a widget drawn from exactly what it was drawn from in the camera's last pass puts
    // back the calls it made then (when the backend keeps pieces), instead of making them again.
    static bool reuseUnchanged;
    // Pieces put back so far.
    static inline uint64_t putBack = 0;
    // Lets go of the pieces kept for a camera (every camera's when null), and of their pictures.
    static void Forget(const UICamera* camera = nullptr);
};

}  // namespace Engine
