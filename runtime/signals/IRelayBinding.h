#pragma once
#include <cstdint>

namespace Tavix::Relays {

// Handle on one persistent listener, to take it off its relay and put it back.
class IRelayBinding {
public:
    virtual ~IRelayBinding() = default;
    virtual bool enabled() const = 0;
    virtual bool allowDuplicates() const = 0;
    virtual void allowDuplicates(bool allow) = 0;
    // All persistent listeners of the relay it was bound on.
    virtual uint32_t listenerCount() const = 0;
    virtual bool Enable(bool enable) = 0;
};

}  // namespace Tavix::Relays
