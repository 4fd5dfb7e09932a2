#pragma once
#include "runtime/signals/ABaseSignal.h"
#include "runtime/signals/Multicast.h"

namespace Tavix {

// A typed multicast signal; a concrete signal derives from ASignal<...> with a default constructor.
template <class... Args>
class ASignal : public ABaseSignal {
public:
    using Handler = Delegate<void(Args...)>;

    void AddListener(Handler handler) { callback.AddListener(std::move(handler)); }
    void RemoveListener(const Handler& handler) { callback.RemoveListener(handler); }
    void Dispatch(Args... args) { callback.Dispatch(args...); }

protected:
    ASignal() = default;
    Multicast<Args...> callback;
};

}  // namespace Tavix
