#include "runtime/signals/ABaseSignal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Tavix {

std::string ABaseSignal::Hash() {
    if (_hash.empty()) {
        const char* mangled = typeid(*this).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
        _hash = status == 0 && plain ? plain.get() : mangled;
    }
    return _hash;
}

}  // namespace Tavix
