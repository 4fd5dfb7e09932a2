#pragma once
#include "runtime/signals/RelayBase.h"

namespace Tavix::Relays {

// Facade over a relay that can add and remove listeners but never dispatch.
template <class TDelegate>
class RelayLinkBase : public IRelayLinkBase<TDelegate> {
public:
    explicit RelayLinkBase(RelayBase<TDelegate>& r) : relay(&r) {}

    uint32_t listenerCount() const override { return relay->listenerCount(); }
    uint32_t oneTimeListenersCount() const override { return relay->oneTimeListenersCount(); }
    bool Contains(const TDelegate& listener) const override { return relay->Contains(listener); }
    bool AddListener(TDelegate listener, bool allowDuplicates = false) override {
        return relay->AddListener(std::move(listener), allowDuplicates);
    }
    std::shared_ptr<IRelayBinding> BindListener(TDelegate listener, bool allowDuplicates = false) override {
        return relay->MakeBinding(this, std::move(listener), allowDuplicates);
    }
    bool AddOnce(TDelegate listener, bool allowDuplicates = false) override {
        return relay->AddOnce(std::move(listener), allowDuplicates);
    }
    bool RemoveListener(const TDelegate& listener) override { return relay->RemoveListener(listener); }
    bool RemoveOnce(const TDelegate& listener) override { return relay->RemoveOnce(listener); }
    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        relay->RemoveAll(removePersistentListeners, removeOneTimeListeners);
    }

protected:
    RelayBase<TDelegate>* relay;
};

template <class... Args>
class RelayLink final : public RelayLinkBase<Listener<Args...>> {
public:
    using RelayLinkBase<Listener<Args...>>::RelayLinkBase;
};

}  // namespace Tavix::Relays
