#pragma once
#include <memory>

#include "runtime/signals/RelayBase.h"
#include "runtime/signals/RelayLink.h"

namespace Tavix::Relays {

// A typed event owned by one object, for zero to four (or more) arguments: Relay<>, Relay<int>, ...
// The owner keeps it private and hands out `link()`; the relay itself is also a link.
template <class... Args>
class Relay final : public RelayBase<Listener<Args...>> {
public:
    Relay() = default;

    IRelayLink<Args...>& link() {
        if (!this->hasLink) {
            _link = std::make_unique<RelayLink<Args...>>(*this);
            this->hasLink = true;
        }
        return *_link;
    }

    void Dispatch(Args... args) { this->DispatchListeners(args...); }

private:
    std::unique_ptr<RelayLink<Args...>> _link;
};

}  // namespace Tavix::Relays
