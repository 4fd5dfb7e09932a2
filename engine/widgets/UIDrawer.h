#pragma once

namespace Engine {

struct DrawContext;
class UICamera;

// Draws the UI seen by one camera: panels of the camera's layers in panel depth order, each
// clipped to its region, and in each panel its widgets in depth order.
class UIDrawer final {
public:
    UIDrawer() = delete;
    static void DrawCamera(UICamera& camera, const DrawContext& ctx);
};

}  // namespace Engine
