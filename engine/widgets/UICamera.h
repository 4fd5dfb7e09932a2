#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/widgets/UIEventHandler.h"
#include "engine/widgets/UIInputEvent.h"
#include "engine/widgets/UITouch.h"

namespace Engine {

class UIWidget;
class Camera;
class Display;

// Looks at the UI canvas: maps window pixels to canvas units (the canvas is `virtualWidth`
// units wide, scaled to the window; its centre is at the camera's position) and turns input
// into notifications for the widget under the pointer. Hit tests pick the widget with the
// highest panel depth, then the highest widget depth, among widgets marked raycastTarget.
// What no widget takes goes to the fall-through receiver.
//
// Mouse and touch are one stream: events flagged as emulated are dropped, and mouse presses
// are ignored while a finger is down, so an action that the platform reports twice counts once.
class UICamera : public Component {
public:
    UICamera();
    ~UICamera() override;

    // Layers (bit per layer) whose widgets this camera hits and draws.
    uint32_t eventReceiverMask = 0xFFFFFFFFu;
    // Cameras with a higher depth test (and draw) first / on top.
    int depth = 0;
    bool useMouse = true;
    bool useTouch = true;
    bool useKeyboard = true;
    float mouseDragThreshold = 4.0f;   // pixels before a mouse press becomes a drag
    float touchDragThreshold = 40.0f;  // pixels before a touch becomes a drag
    float doubleClickTime = 0.35f;     // seconds between the clicks of a double click

    // The render camera on the same object; when present it does the conversions (and the UI
    // is drawn through it), otherwise screenSize and virtualWidth below are used.
    Camera* renderCamera() const;

    // Window size in pixels and canvas width in units (without a render camera).
    Vector2 screenSize() const { return screenSize_; }
    void screenSize(Vector2 px);
    float virtualWidth() const { return virtualWidth_; }
    void virtualWidth(float w);
    // Units per window pixel.
    float unitsPerPixel() const;
    // Visible canvas size in units.
    Vector2 viewSize() const;
    // Corners of the visible canvas in world space (bottom-left, top-left, top-right, bottom-right).
    std::array<Vector3, 4> worldCorners() const;

    Vector3 ScreenToWorld(Vector2 px) const;
    Vector2 WorldToScreen(Vector3 world) const;
    // Viewport: (0, 0) bottom-left, (1, 1) top-right of the window.
    Vector3 ViewportToWorld(Vector2 vp) const;
    Vector2 WorldToViewport(Vector3 world) const;

    // The topmost hit widget's object at a window position, or null.
    GameObject* Raycast(Vector2 px) const;
    UIWidget* RaycastWidget(Vector2 px) const;

    // --- process-wide input state ---

    // Entry point for the platform layer (and tests): handles one input change at once.
    static void ProcessEvent(const UIInputEvent& e);
    // Releases every held pointer (focus loss); pressed objects get their release.
    static void CancelAll();

    static const std::vector<UICamera*>& list();
    // The camera that draws the layer, or null.
    static UICamera* FindCameraForLayer(int layer);
    // First camera in depth order, or null.
    static UICamera* mainCamera();
    // Canvas size when no camera exists (1080 x 1920 units).
    static Vector2 DefaultViewSize();

    // Set while a notification runs.
    static UICamera* current;
    static UITouch* currentTouch;
    static int currentTouchID;
    static KeyCode currentKey;
    // Window position of the last pointer event.
    static Vector2 lastEventPosition;

    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    static void selectedObject(GameObject* go);
    static bool isDragging();
    // True while some pointer holds this object pressed.
    static bool IsPressed(const GameObject* go);

    // The receiver of everything that no widget takes (one at a time; a new one replaces it).
    static GameObject* fallThrough();
    static void fallThrough(GameObject* go);
    // Gets a copy of every notification as well.
    static GameObject* genericEventHandler();
    static void genericEventHandler(GameObject* go);

    // Pointer records: mouse buttons have ids -1, -2, -3; touches their finger id.
    // With create set a missing record is made (at the window origin).
    static UITouch* GetTouch(int id, bool createIfMissing = false);
    // Number of mouse buttons and touches held down now.
    static int CountInputSources();

    // Sends a notification to the object's enabled handlers (and the generic handler).
    static void Notify(GameObject* go, const std::function<void(UIEventHandler&)>& fn);

    // Clears input state (tests, scene changes).
    static void ResetInput();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void InstallDrawer();
    void RemoveDrawer();
    Display* drawerDisplay_ = nullptr;
    int drawerId_ = 0;
    void Register(bool on);
    static GameObject* RaycastAll(Vector2 px);
    static void HandlePointerDown(UITouch& t, bool mouse);
    static void HandlePointerMove(UITouch& t, bool mouse);
    // cancelled: the pointer was taken away (focus loss), so it neither clicks nor drops.
    static void HandlePointerUp(UITouch& t, bool mouse, bool cancelled = false);
    static void UpdateHover(Vector2 px);

    Vector2 screenSize_{1080, 1920};
    float virtualWidth_ = 1080.0f;
    bool registered_ = false;
};

}  // namespace Engine
