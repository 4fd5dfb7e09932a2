#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "runtime/signals/ASignal.h"
#include "runtime/signals/ISignal.h"
#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix {

// One instance per signal class, reachable by class or by hash.
class SignalHub {
public:
    SignalHub() = default;

    template <class T>
    T* Get() {
        static_assert(std::is_base_of_v<ISignal, T>, "a signal class derives from ISignal");
        if (ISignal* s = Find(typeid(T))) return static_cast<T*>(s);
        return static_cast<T*>(Bind<T>());
    }

    // Registers a new instance of T; an already registered class logs an error and keeps its instance.
    template <class T>
    ISignal* Bind() {
        static_assert(std::is_base_of_v<ISignal, T>, "a signal class derives from ISignal");
        if (ISignal* s = Find(typeid(T))) {
            LogAlreadyRegistered(TypeNameOf<T>::full());
            return s;
        }
        return Register(typeid(T), std::make_unique<T>());
    }

    // The first registered signal whose hash equals the text, in order of registration.
    ISignal* GetSignalByHash(const std::string& signalHash);
    // Only signals without arguments take these; anything else is left alone.
    void AddListenerToHash(const std::string& signalHash, const Delegate<void()>& handler);
    void RemoveListenerFromHash(const std::string& signalHash, const Delegate<void()>& handler);

private:
    ISignal* Find(std::type_index type) const;
    ISignal* Register(std::type_index type, std::unique_ptr<ISignal> signal);
    static void LogAlreadyRegistered(const std::string& typeName);

    std::unordered_map<std::type_index, std::size_t> index_;
    std::vector<std::unique_ptr<ISignal>> signals;
};

}  // namespace Tavix
