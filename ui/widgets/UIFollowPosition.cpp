#include "ui/widgets/UIFollowPosition.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"

namespace Tavix {

void UIFollowPosition::DefaultCameras(Engine::Component& c, Engine::Ref<Engine::Camera>& world,
                                      Engine::Ref<Engine::UICamera>& ui) {
    if (!world) world = Engine::Camera::main();
    if (!ui && c.gameObject()) ui = Engine::UICamera::FindCameraForLayer(c.gameObject()->layer());
}

void UIFollowPosition::Place(Engine::Transform* t, Engine::Vector3 world, Engine::Camera* w, Engine::UICamera* ui) {
    if (!t || !w || !ui) return;
    Engine::Vector3 vp = w->WorldToViewportPoint(world);
    t->position(ui->ViewportToWorld({vp.x, vp.y}));
    Engine::Vector3 local = t->localPosition();
    t->localPosition({std::floor(local.x), std::floor(local.y), 0.0f});
}

void UIFollowPosition::Init(Engine::Vector3 targetPos) {
    target = targetPos;
    cam3D = Engine::Camera::main();
    cam2D = gameObject() ? Engine::UICamera::FindCameraForLayer(gameObject()->layer()) : nullptr;
}

void UIFollowPosition::Init(Engine::Vector3 targetPos, Engine::Camera* world, Engine::UICamera* ui) {
    target = targetPos;
    Init(world, ui);
}

void UIFollowPosition::Init(Engine::Camera* world, Engine::UICamera* ui) {
    cam3D = world;
    cam2D = ui;
}

void UIFollowPosition::Start() {
    compTransform = transform();
    DefaultCameras(*this, cam3D, cam2D);
}

void UIFollowPosition::LateUpdate() { Place(compTransform.get(), target, cam3D.get(), cam2D.get()); }

}  // namespace Tavix
