#pragma once
#include "runtime/events/EventBusSubscriberBase.h"

namespace Tavix::EventBusSystem {

// Subscribed while its object is enabled.
class EventBusDisableSubscriber : public EventBusSubscriberBase {
public:
    void OnEnable() override { CallSwitches(true); }
    void OnDisable() override { CallSwitches(false); }
};

}  // namespace Tavix::EventBusSystem
