#pragma once
#include <string>

#include "runtime/signals/SignalHub.h"

namespace Tavix {

// Static facade over the process-wide hub.
struct Signal final {
    Signal() = delete;
    static SignalHub& hub();

    template <class T>
    static T* Get() {
        return hub().Get<T>();
    }
    static void AddListenerToHash(const std::string& signalHash, const Delegate<void()>& handler) {
        hub().AddListenerToHash(signalHash, handler);
    }
    static void RemoveListenerFromHash(const std::string& signalHash, const Delegate<void()>& handler) {
        hub().RemoveListenerFromHash(signalHash, handler);
    }
};

}  // namespace Tavix
