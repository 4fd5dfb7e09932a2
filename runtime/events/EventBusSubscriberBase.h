#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Tavix::EventBusSystem {

// Holds one plain and one with-parameter subscription switch (true subscribes, false unsubscribes)
// whose timing the derived component ties to its object's life.
class EventBusSubscriberBase : public Engine::Component {
public:
    std::function<void(bool)> subscribeCaller;
    std::function<void(bool)> subscribeCallerWithParam;

    // Replacing a switch first unsubscribes the earlier callback, so it is not left behind.
    void SetSubscribeCaller(std::function<void(bool)> sw);
    void SetSubscribeCallerWithParam(std::function<void(bool)> sw);

protected:
    void CallSwitches(bool subscribe);
};

}  // namespace Tavix::EventBusSystem
