/*
 * Forwards both trigger callbacks to their delegate lists; the other collider is not passed on.
 */
#include "core/colliders/ColliderEventProxy.h"

namespace Tavix {

void ColliderEventProxy::OnTriggerEnter(Engine::Collider*) { Engine::EventDelegate::Execute(onTriggerEnter); }
void ColliderEventProxy::OnTriggerExit(Engine::Collider*) { Engine::EventDelegate::Execute(onTriggerExit); }

}  // namespace Tavix
