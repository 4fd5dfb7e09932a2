#pragma once
#include "runtime/events/EventBusSubscriberBase.h"

namespace Tavix::EventBusSystem {

// Subscribed from creation until its object is destroyed.
class EventBusDestroySubscriber : public EventBusSubscriberBase {
public:
    void Awake() override { CallSwitches(true); }
    void OnDestroy() override { CallSwitches(false); }
};

}  // namespace Tavix::EventBusSystem
