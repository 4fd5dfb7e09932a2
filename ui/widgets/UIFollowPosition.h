#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Camera;
class UICamera;
class Transform;
}  // namespace Engine

namespace Tavix {

// Keeps its widget over a fixed point of the game world: the point through the world camera
// into viewport coordinates, back out through the UI camera, on whole units.
class UIFollowPosition : public Engine::Component {
public:
    Engine::Vector3 target;
    Engine::Ref<Engine::Transform> compTransform;
    Engine::Ref<Engine::Camera> cam3D;
    Engine::Ref<Engine::UICamera> cam2D;

    // The main camera and the UI camera of the component's layer.
    void Init(Engine::Vector3 targetPos);
    void Init(Engine::Vector3 targetPos, Engine::Camera* world, Engine::UICamera* ui);
    void Init(Engine::Camera* world, Engine::UICamera* ui);

    void Start() override;
    void LateUpdate() override;

    // Puts `t` over the world point (shared with UIFollowTransform).
    static void Place(Engine::Transform* t, Engine::Vector3 world, Engine::Camera* cam3D, Engine::UICamera* cam2D);
    // Missing cameras become the main camera and the UI camera drawing the object's layer.
    static void DefaultCameras(Engine::Component& c, Engine::Ref<Engine::Camera>& cam3D,
                               Engine::Ref<Engine::UICamera>& cam2D);
};

}  // namespace Tavix
