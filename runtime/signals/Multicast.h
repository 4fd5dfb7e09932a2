#pragma once
#include <vector>

#include "runtime/signals/Delegate.h"

namespace Tavix {

// An ordered list of handlers called in order of addition; the same handler may be added twice.
template <class... Args>
class Multicast {
public:
    using Handler = Delegate<void(Args...)>;

    void AddListener(Handler h) {
        if (h) handlers_.push_back(std::move(h));
    }
    // Removes the last-added equal handler; nothing when absent.
    void RemoveListener(const Handler& h) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if (*it == h) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }
    // Works on a snapshot, so handlers may add or remove handlers while it runs.
    void Dispatch(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (auto& h : snapshot) h(args...);
    }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};

}  // namespace Tavix
