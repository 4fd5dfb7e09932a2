/*
 * Swaps and runs the subscription switches, using copies or moved-out functions so that a switch
 * can change the slots while it runs.
 */
#include "runtime/events/EventBusSubscriberBase.h"

namespace Tavix::EventBusSystem {

namespace {
void Replace(std::function<void(bool)>& slot, std::function<void(bool)> sw) {
    // The new switch is stored but not called with true here; subscribing takes a later
    // CallSwitches(true).
    if (auto old = std::move(slot)) old(false);
    slot = std::move(sw);
}
}  // namespace

void EventBusSubscriberBase::SetSubscribeCaller(std::function<void(bool)> sw) { Replace(subscribeCaller, std::move(sw)); }

void EventBusSubscriberBase::SetSubscribeCallerWithParam(std::function<void(bool)> sw) {
    Replace(subscribeCallerWithParam, std::move(sw));
}

void EventBusSubscriberBase::CallSwitches(bool subscribe) {
    // Copies: a switch may rebind this component while it runs.
    if (auto sw = subscribeCaller) sw(subscribe);
    if (auto sw = subscribeCallerWithParam) sw(subscribe);
}

}  // namespace Tavix::EventBusSystem
