#include "ui/widgets/UIFollowTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "ui/widgets/UIFollowPosition.h"

namespace Tavix {

void UIFollowTransform::Init(Engine::Transform* t) {
    target = t;
    cam3D = Engine::Camera::main();
    cam2D = gameObject() ? Engine::UICamera::FindCameraForLayer(gameObject()->layer()) : nullptr;
}

void UIFollowTransform::Init(Engine::Transform* t, Engine::Camera* world, Engine::UICamera* ui) {
    target = t;
    Init(world, ui);
}

void UIFollowTransform::Init(Engine::Camera* world, Engine::UICamera* ui) {
    cam3D = world;
    cam2D = ui;
}

void UIFollowTransform::Start() {
    compTransform = transform();
    UIFollowPosition::DefaultCameras(*this, cam3D, cam2D);
}

void UIFollowTransform::LateUpdate() {
    Engine::Transform* t = target.get();
    if (!t) return;
    UIFollowPosition::Place(compTransform.get(), t->position(), cam3D.get(), cam2D.get());
}

}  // namespace Tavix
