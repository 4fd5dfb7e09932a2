/*
 * Empties both observer maps and logs dispatches that reached no observer; the header's templates
 * call in here, so the header does without the logger.
 */
#include "runtime/events/EventBusInternal.h"

#include "engine/core/Log.h"

namespace Tavix::EventBusSystem {

void EventBusInternal::Clear() {
    // A Dispatch in progress still finishes the map copy it is looping over.
    eventObservers.clear();
    eventWithParamObservers.clear();
}

void EventBusInternal::WarnNotSent(const EventTag& tag, const std::string& action, const std::string& param) {
    Engine::Log::Warning("[TAVIX::EventBusInternal] OnValueChanged:: EventBus.Dispatch failed to send: (tag:" +
                         tag.text() + ", action:" + action + ", param:" + param + ")");
}

}  // namespace Tavix::EventBusSystem
