#pragma once
#include <cstdint>
#include <memory>

#include "runtime/signals/Delegate.h"
#include "runtime/signals/IRelayBinding.h"

namespace Tavix::Relays {

// The listener side of a relay: what an owner hands out so others can listen but not dispatch.
template <class TDelegate>
class IRelayLinkBase {
public:
    virtual ~IRelayLinkBase() = default;
    virtual uint32_t listenerCount() const = 0;
    virtual uint32_t oneTimeListenersCount() const = 0;
    // Persistent listeners only.
    virtual bool Contains(const TDelegate& listener) const = 0;
    virtual bool AddListener(TDelegate listener, bool allowDuplicates = false) = 0;
    // Null when the listener was refused.
    virtual std::shared_ptr<IRelayBinding> BindListener(TDelegate listener, bool allowDuplicates = false) = 0;
    virtual bool AddOnce(TDelegate listener, bool allowDuplicates = false) = 0;
    virtual bool RemoveListener(const TDelegate& listener) = 0;
    virtual bool RemoveOnce(const TDelegate& listener) = 0;
    virtual void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) = 0;
};

// The listener type of a relay of these arguments.
template <class... Args>
using Listener = Delegate<void(Args...)>;

// Per-arity link interfaces add nothing to the base, so they are the base.
template <class... Args>
using IRelayLink = IRelayLinkBase<Listener<Args...>>;

}  // namespace Tavix::Relays
