#include "runtime/signals/Signal.h"

namespace Tavix {

SignalHub& Signal::hub() {
    // Made on first use and kept for the process.
    static SignalHub instance;
    return instance;
}

}  // namespace Tavix
