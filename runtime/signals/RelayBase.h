#pragma once
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/signals/IRelayLinkBase.h"
#include "runtime/signals/RelayBinding.h"

namespace Tavix::Relays {

// Raised by a dispatch when listeners vanished under the walk.
class RelayOutOfRangeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Persistent and one-time listeners in growable arrays that never shrink, so a relay that is filled
// and emptied again reuses its storage. Dispatch walks the arrays in place, last-added first.
template <class TDelegate>
class RelayBase : public IRelayLinkBase<TDelegate> {
public:
    // One error object per listener type; every raise rethrows this very object.
    inline static const std::exception_ptr EXCEPTION_OUT_OF_RANGE = std::make_exception_ptr(
        RelayOutOfRangeException("Fewer listeners than expected. See guidelines in Relay on using RemoveListener "
                                 "and RemoveAll within Relay listeners."));

    RelayBase() : listeners(std::make_unique<TDelegate[]>(1)) {}
    RelayBase(const RelayBase&) = delete;
    RelayBase& operator=(const RelayBase&) = delete;

    uint32_t listenerCount() const override { return count; }
    uint32_t oneTimeListenersCount() const override { return onceCount; }
    uint32_t capacity() const { return cap; }
    uint32_t onceCapacity() const { return onceCap; }

    bool Contains(const TDelegate& listener) const override { return IndexOf(listeners.get(), count, listener) >= 0; }

    bool AddListener(TDelegate listener, bool allowDuplicates = false) override {
        if (!allowDuplicates && Contains(listener)) return false;
        if (count == cap) Grow(listeners, cap, count * 2);
        listeners[count++] = std::move(listener);
        return true;
    }

    std::shared_ptr<IRelayBinding> BindListener(TDelegate listener, bool allowDuplicates = false) override {
        return MakeBinding(this, std::move(listener), allowDuplicates);
    }

    bool AddOnce(TDelegate listener, bool allowDuplicates = false) override {
        if (!allowDuplicates && IndexOf(listenersOnce.get(), onceCount, listener) >= 0) return false;
        if (onceCount == onceCap) Grow(listenersOnce, onceCap, onceCount == 0 ? 1 : onceCount * 2);
        listenersOnce[onceCount++] = std::move(listener);
        return true;
    }

    bool RemoveListener(const TDelegate& listener) override {
        int64_t at = IndexOf(listeners.get(), count, listener);
        if (at < 0) return false;
        RemoveAt(listeners.get(), count, static_cast<uint32_t>(at));
        return true;
    }

    bool RemoveOnce(const TDelegate& listener) override {
        int64_t at = IndexOf(listenersOnce.get(), onceCount, listener);
        if (at < 0) return false;
        RemoveAt(listenersOnce.get(), onceCount, static_cast<uint32_t>(at));
        return true;
    }

    void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
        if (removePersistentListeners) {
            for (uint32_t i = 0; i < cap; ++i) Clear(listeners[i]);
            count = 0;
        }
        if (removeOneTimeListeners && onceCount != 0) {
            for (uint32_t i = 0; i < onceCap; ++i) Clear(listenersOnce[i]);
            onceCount = 0;
        }
    }

    // A binding fronting `on` (this relay or its link).
    std::shared_ptr<IRelayBinding> MakeBinding(IRelayLinkBase<TDelegate>* on, TDelegate listener,
                                               bool allowDuplicates) {
        if (!on->AddListener(listener, allowDuplicates)) return nullptr;
        if (!alive_) alive_ = std::make_shared<char>(0);
        return std::make_shared<RelayBinding<TDelegate>>(on, alive_, std::move(listener), allowDuplicates);
    }

protected:
    // Calls every listener: persistent ones from the last added to the first, then the one-time
    // ones likewise, each removed before it runs. Listeners removed while a dispatch runs are kept
    // alive until it ends, so a listener may remove itself (or grow the arrays) during its call.
    template <class... A>
    void DispatchListeners(A&... args) {
        ++dispatching_;
        DispatchScope scope{this};
        if (count != 0) {
            uint32_t p = count - 1;
            for (;;) {
                if (!listeners[p]) RemoveAt(listeners.get(), count, p);
                else listeners[p].InvokeUnretained(args...);
                if (p == 0) break;
                if (count < p) std::rethrow_exception(EXCEPTION_OUT_OF_RANGE);
                --p;
            }
        }
        if (onceCount != 0) {
            uint32_t q = onceCount - 1;
            for (;;) {
                // A one-time listener may have emptied the list under the walk.
                if (q < onceCount) {
                    TDelegate call = std::move(listenersOnce[q]);
                    RemoveAt(listenersOnce.get(), onceCount, q);
                    if (call) call(args...);
                }
                if (q == 0) break;
                --q;
            }
        }
    }

    bool hasLink = false;
    std::unique_ptr<TDelegate[]> listeners;
    uint32_t count = 0;
    uint32_t cap = 1;
    std::unique_ptr<TDelegate[]> listenersOnce;
    uint32_t onceCount = 0;
    uint32_t onceCap = 0;

private:
    static int64_t IndexOf(const TDelegate* list, uint32_t n, const TDelegate& listener) {
        for (uint32_t i = 0; i < n; ++i)
            if (list[i] == listener) return i;
        return -1;
    }

    static void Grow(std::unique_ptr<TDelegate[]>& list, uint32_t& capacity, uint32_t newCapacity) {
        if (capacity > std::numeric_limits<uint32_t>::max() / 2) throw std::length_error("relay is full");
        auto grown = std::make_unique<TDelegate[]>(newCapacity);
        for (uint32_t i = 0; i < capacity; ++i) grown[i] = std::move(list[i]);
        list = std::move(grown);
        capacity = newCapacity;
    }

    struct DispatchScope {
        RelayBase* relay;
        ~DispatchScope() {
            if (--relay->dispatching_ == 0 && !relay->retired_.empty()) relay->retired_.clear();
        }
    };

    void Clear(TDelegate& slot) {
        if (dispatching_ != 0 && slot) retired_.push_back(std::move(slot));
        slot = nullptr;
    }

    void RemoveAt(TDelegate* list, uint32_t& n, uint32_t p) {
        Clear(list[p]);
        for (uint32_t i = p + 1; i < n; ++i) list[i - 1] = std::move(list[i]);
        list[n - 1] = nullptr;
        --n;
    }

    std::shared_ptr<void> alive_;
    uint32_t dispatching_ = 0;  // nesting depth of dispatches in progress
    std::vector<TDelegate> retired_;  // removed during a dispatch, released when it ends
};

}  // namespace Tavix::Relays
