#include "runtime/signals/Delegate.h"

namespace Tavix::detail {

std::uintptr_t NextUniqueDelegateId() {
    static std::atomic<std::uintptr_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Tavix::detail
