/*
 * Turns the untyped parameter of a dispatch into log text by trying a fixed list of types, then
 * falling back to the type's name.
 */
#include "runtime/events/EventText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tavix::EventBusSystem::detail {

namespace {
template <class T>
bool TryText(const std::any& a, std::string& out) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it needs the
    // exact type: an int 5 becomes "5", while a short 5 matches nothing in the list.
    if (auto* v = std::any_cast<T>(&a)) {
        out = EventValueText(*v);
        return true;
    }
    return false;
}
}  // namespace

std::string ParamText(const std::any& param) {
    if (!param.has_value()) return {};
    std::string out;
    if (TryText<std::string>(param, out) || TryText<const char*>(param, out) || TryText<int>(param, out) ||
        TryText<long>(param, out) || TryText<long long>(param, out) || TryText<unsigned>(param, out) ||
        TryText<float>(param, out) || TryText<double>(param, out) || TryText<bool>(param, out))
        return out;
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(param.type().name(), nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(param.type().name());
}

}  // namespace Tavix::EventBusSystem::detail
