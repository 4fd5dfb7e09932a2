#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
class UICamera;
class Transform;
}  // namespace Engine

namespace Tavix {

// Keeps its widget over a moving object of the game world (see UIFollowPosition); stays where
// it is while the target is missing or destroyed.
class UIFollowTransform : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> compTransform;
    Engine::Ref<Engine::Camera> cam3D;
    Engine::Ref<Engine::UICamera> cam2D;

    void Init(Engine::Transform* t);
    void Init(Engine::Transform* t, Engine::Camera* world, Engine::UICamera* ui);
    void Init(Engine::Camera* world, Engine::UICamera* ui);

    void Start() override;
    void LateUpdate() override;
};

}  // namespace Tavix
